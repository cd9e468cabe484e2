// Gamepads, through SDL's virtual joysticks: the keys they stand for, Start, plugging in and out,
// and the focus.
#include <SDL.h>

#include "shell/window_fixture.h"

namespace mv::test {
namespace {

// A pad as SDL's game-controller layer sees it, with every button and axis it knows.
class VirtualPad {
 public:
  VirtualPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // (1u << n) - 1 sets the low n bits, one for each button or axis, so every button and axis
    // SDL's controller layer knows is present.
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "test pad";
    // Returns a device index, or a negative number with the reason in SDL_GetError.
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    joystick_ = SDL_JoystickOpen(index);
    EXPECT_NE(joystick_, nullptr) << SDL_GetError();
    // Keeps the instance ID because device indexes can shift as joysticks come and go, and Unplug
    // finds the pad again by this ID.
    id_ = SDL_JoystickInstanceID(joystick_);
  }
  // A pad still plugged in at reset is detached here.
  ~VirtualPad() { Unplug(); }

  void Button(SDL_GameControllerButton button, bool down) {
    // Passes the controller button's value straight through as the virtual joystick's button
    // index.
    SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
  }
  void StickX(Sint16 value) {
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, value);
  }
  void Unplug() {
    // Returns early on a second call, so both an explicit Unplug and the destructor can run.
    if (!joystick_) return;
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    // Searches the current device list for the saved instance ID instead of reusing the index from
    // attach.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id_) SDL_JoystickDetachVirtual(i);
  }

 private:
  SDL_Joystick* joystick_ = nullptr;
  SDL_JoystickID id_ = -1;
};

class GamepadTest : public WindowTest {
 protected:
  // The test's own hold on the joystick layer keeps its virtual pads alive while the window lets
  // go of the layer.
  void SetUp() override {
    // Stops SDL from installing its own signal handlers in the test process before the joystick
    // layer is started.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    Open();
    // A joystick's node in the device folder is what makes the window open the layer at all.
    WriteAll(devices.filePath("js0"), "");
    window->gamepad().SetDeviceFolder(devices.path());
    // Records every input the session reports, so the tests can count presses and releases.
    window->session().onInput = [this](const ReplayEvent& e) { inputs.push_back(e); };
  }
  void TearDown() override {
    // The pad is detached while the test still holds the joystick layer, and that hold is released
    // only after the window is gone.
    pad.reset();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }

  void Focus(QWidget* w) {
    w->activateWindow();
    QApplication::setActiveWindow(w);
    // The window handles the pad only while it has the focus, so each test waits until it is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }
  void Plug() {
    pad = std::make_unique<VirtualPad>();
    // The window sees the new pad only once it polls, which is why Plug and Push poll after every
    // change.
    window->gamepad().Poll();
    ASSERT_EQ(window->gamepad().Count(), 1);
  }
  void Push(SDL_GameControllerButton button, bool down) {
    pad->Button(button, down);
    window->gamepad().Poll();
  }
  void Play() {
    window->Command(MenuItem::STARTG);
    Advance(50);
  }
  bool Held(int vk) { return window->session().KeyState(vk) != 0; }

  QTemporaryDir devices;
  std::unique_ptr<VirtualPad> pad;
  std::vector<ReplayEvent> inputs;
};

TEST_F(GamepadTest, ButtonsAreTheKeysTheyStandFor) {
  Focus(window.get());
  Plug();
  struct Case {
    SDL_GameControllerButton button;
    int vk;
  };
  // X and B both stand for the bomb key. Y is tested separately below because it stands for
  // nothing.
  const Case cases[] = {{SDL_CONTROLLER_BUTTON_DPAD_LEFT, VK_LEFT},
                        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, VK_RIGHT},
                        {SDL_CONTROLLER_BUTTON_A, VK_SPACE},
                        {SDL_CONTROLLER_BUTTON_X, VK_B},
                        {SDL_CONTROLLER_BUTTON_B, VK_B}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vk);
    inputs.clear();
    Push(c.button, true);
    EXPECT_TRUE(Held(c.vk));
    Push(c.button, false);
    EXPECT_FALSE(Held(c.vk));
    // A recording holds the key, so playing it back needs no pad.
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_EQ(inputs[0].kind, ReplayEvent::Kind::KeyDown);
    EXPECT_EQ(inputs[1].kind, ReplayEvent::Kind::KeyUp);
    EXPECT_EQ(inputs[0].vk, c.vk);
  }
  inputs.clear();
  Push(SDL_CONTROLLER_BUTTON_Y, true);
  EXPECT_TRUE(inputs.empty()) << "the north button stands for nothing";
}

// The keyboard and the pad share one hold on Space: releasing the key alone leaves it held, and
// only one press and one release are recorded.
TEST_F(GamepadTest, KeyAndPadHoldingOneKeyReleaseItOnlyTogether) {
  Focus(window.get());
  Plug();
  QTest::keyPress(window.get(), Qt::Key_Space);
  Push(SDL_CONTROLLER_BUTTON_A, true);
  QTest::keyRelease(window.get(), Qt::Key_Space);
  EXPECT_TRUE(Held(VK_SPACE)) << "the pad still holds it";
  Push(SDL_CONTROLLER_BUTTON_A, false);
  EXPECT_FALSE(Held(VK_SPACE));
  EXPECT_EQ(inputs.size(), 2u) << "one press and one release of the key as a whole";
}

TEST_F(GamepadTest, HeldDirectionMovesWithTheCadenceOfTheKeys) {
  Focus(window.get());
  Plug();
  Play();
  // The first move happens on the pad's press. 199 ms later there is still no second move, the
  // next one comes at 200 ms, then another 80 ms later: columns 4→5, 5, 6, 7.
  ASSERT_EQ(game().CursorCol, 4);
  // The D-pad and the stick alike: at once, after 200 ms, then every 80 ms.
  for (bool stick : {false, true}) {
    SCOPED_TRACE(stick ? "stick" : "D-pad");
    // Resets the column so the stick pass repeats the same numbers.
    game().CursorCol = 4;
    if (stick) {
      pad->StickX(32767);
      window->gamepad().Poll();
    } else {
      Push(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    }
    EXPECT_EQ(game().CursorCol, 5);
    Advance(199);
    EXPECT_EQ(game().CursorCol, 5);
    Advance(1);
    EXPECT_EQ(game().CursorCol, 6);
    Advance(80);
    EXPECT_EQ(game().CursorCol, 7);
    if (stick) {
      pad->StickX(0);
      window->gamepad().Poll();
    } else {
      Push(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    }
    EXPECT_FALSE(Held(VK_RIGHT));
  }
  // Left on the D-pad and right on the stick are both held: no move, as with both arrow keys.
  pad->StickX(-32768);
  window->gamepad().Poll();
  // The stick leaning left moves the cursor at once, from 7 to 6. Adding D-pad right then holds
  // both directions, and 1000 ms pass with no move.
  ASSERT_EQ(game().CursorCol, 6);
  Push(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  Advance(1000);
  EXPECT_EQ(game().CursorCol, 6);
}

TEST_F(GamepadTest, StickLeansPastHalfAndComesBackInsideAQuarter) {
  Focus(window.get());
  Plug();
  const struct {
    Sint16 x;
    bool left;
  } steps[] = {{-10000, false}, {-20000, true}, {-10000, true}, {-5000, false}};
  for (const auto& s : steps) {
    pad->StickX(s.x);
    window->gamepad().Poll();
    EXPECT_EQ(Held(VK_LEFT), s.left) << s.x;
  }
}

TEST_F(GamepadTest, StartPausesAndResumesAndStartsAGameBetweenGames) {
  Focus(window.get());
  Plug();
  const auto start = [&] {
    Push(SDL_CONTROLLER_BUTTON_START, true);
    Push(SDL_CONTROLLER_BUTTON_START, false);
  };
  // The first Start begins a game, the one after 50 ms pauses it and ticks the pause item, and the
  // third resumes. The last one is recorded as the PAUSEG menu command, not as a key.
  start();
  EXPECT_EQ(game().GameOver, 0);
  Advance(50);
  start();
  EXPECT_EQ(game().Paused, 1);
  EXPECT_TRUE(window->action(MenuItem::PAUSEG)->isChecked());
  start();
  EXPECT_EQ(game().Paused, 0);
  ASSERT_FALSE(inputs.empty());
  EXPECT_EQ(inputs.back().kind, ReplayEvent::Kind::Menu);
  EXPECT_EQ(inputs.back().item, MenuItem::PAUSEG);
}

TEST_F(GamepadTest, PlugAndUnplugWhileRunning) {
  Focus(window.get());
  // With the js0 node present and the focus held, the layer is open before any pad is plugged in.
  ASSERT_TRUE(window->gamepad().IsOpen());
  EXPECT_EQ(window->gamepad().Count(), 0);
  Plug();
  Push(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  ASSERT_TRUE(Held(VK_LEFT));
  pad->Unplug();
  window->gamepad().Poll();
  EXPECT_EQ(window->gamepad().Count(), 0);
  // Unplugging lets go of the held left key, and a pad plugged in again works.
  EXPECT_FALSE(Held(VK_LEFT)) << "a pad pulled out lets go of what it held";
  Plug();
  Push(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_TRUE(Held(VK_SPACE)) << "a pad plugged in again works";
}

TEST_F(GamepadTest, PadPluggedInIsFoundWithoutPollingWhileThereIsNone) {
  QTemporaryDir none;
  window->gamepad().SetDeviceFolder(none.path());
  Focus(window.get());
  // An empty device folder keeps the layer closed, and with no pad nothing is polled.
  EXPECT_FALSE(window->gamepad().IsOpen()) << "no joystick's node: the layer stays closed";
  EXPECT_FALSE(window->gamepad().Polling()) << "no pad, nothing to poll";
  pad = std::make_unique<VirtualPad>();
  WriteAll(none.filePath("event7"), "");
  WriteAll(none.filePath("js0"), "");
  // The pad and its nodes appear with no call to Poll from the test. The window is expected to
  // notice them within 30 s and to start polling.
  QTRY_COMPARE_WITH_TIMEOUT(window->gamepad().Count(), 1, 30000);
  EXPECT_TRUE(window->gamepad().Polling());
  pad->Unplug();
  QTRY_COMPARE_WITH_TIMEOUT(window->gamepad().Count(), 0, 30000);
}

TEST_F(GamepadTest, FocusReleasesThePadAndOpensTheLayerOnlyWhenNeeded) {
  EXPECT_FALSE(window->gamepad().IsOpen()) << "nothing opened before the window has the focus";
  Focus(window.get());
  EXPECT_TRUE(window->gamepad().IsOpen());
  Plug();
  Push(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);

  QWidget other;
  other.show();
  Focus(&other);
  // Losing the focus releases what the pad held. The layer stays open while a pad is plugged in,
  // but presses made without the focus change no key.
  EXPECT_FALSE(Held(VK_LEFT)) << "released with the focus, as keys are";
  EXPECT_TRUE(window->gamepad().IsOpen()) << "a pad is plugged in";
  Push(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_FALSE(Held(VK_SPACE)) << "without the focus a pad moves nothing";

  Focus(window.get());
  window->gamepad().Poll();
  // Buttons already down when the focus returns stay ignored until they are pressed again.
  EXPECT_FALSE(Held(VK_LEFT)) << "held since before the focus came back";
  EXPECT_FALSE(Held(VK_SPACE));
  Push(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
  Push(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  EXPECT_TRUE(Held(VK_LEFT)) << "pressed again, it counts";

  Focus(&other);
  pad->Unplug();
  window->gamepad().Poll();
  // With neither the focus nor a pad, the layer closes.
  EXPECT_FALSE(window->gamepad().IsOpen()) << "no focus and no pad";
}

}  // namespace
}  // namespace mv::test
