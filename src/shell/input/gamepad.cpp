#include "shell/input/gamepad.h"

#include <QDir>
#include <QLoggingCategory>
#include <algorithm>

#include "game/platform.h"
#include "shell/sound/sdl_library.h"

namespace mv {

namespace {

Q_LOGGING_CATEGORY(lcPad, "morvandelsik.gamepad", QtWarningMsg)

// What a pad holds, one bit each.
enum Hold : std::uint8_t {
  kPadLeft = 1,
  kPadRight = 2,
  kStickLeft = 4,
  kStickRight = 8,
  kSouth = 16,
  kWest = 32,
  kEast = 64,
  kStartButton = 128,
};

// The keys a pad stands for, one bit each, and what holds each.
struct PadKey {
  int vk;
  std::uint8_t holds;
};
constexpr PadKey kKeys[] = {{VK_LEFT, kPadLeft | kStickLeft},
                            {VK_RIGHT, kPadRight | kStickRight},
                            {VK_SPACE, kSouth},
                            {VK_B, kWest | kEast}};

// The stick leans once past half its travel and is back once inside a quarter, so a stick resting
// near the threshold does not chatter.
constexpr int kStickLean = 16384;
constexpr int kStickBack = 8192;

// Polling periods: during a game, between games, and without the focus (only plugging matters).
constexpr int kPlayPollMs = 8;
constexpr int kIdlePollMs = 100;
constexpr int kUnfocusedPollMs = 250;
// After the device folder changes, the new device may take a moment to be ready for SDL.
constexpr int kPlugPollMs = 250;
constexpr int kPlugPolls = 12;

std::uint8_t ButtonHold(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return kPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return kPadRight;
    case SDL_CONTROLLER_BUTTON_A: return kSouth;
    case SDL_CONTROLLER_BUTTON_X: return kWest;
    case SDL_CONTROLLER_BUTTON_B: return kEast;
    case SDL_CONTROLLER_BUTTON_START: return kStartButton;
    default: return 0;
  }
}

// Whether the device folder holds a joystick's node: the kernel gives every joystick and gamepad
// one (jsN) beside its event node. Until one shows, SDL and its libraries stay unloaded.
bool PadMayBePlugged(const QString& folder) {
  return !QDir(folder).entryList({QStringLiteral("js*")}, QDir::System | QDir::Files).isEmpty();
}

std::uint8_t StickHold(std::uint8_t held, int x) {
  const bool left = x <= -kStickLean || ((held & kStickLeft) != 0 && x <= -kStickBack);
  const bool right = x >= kStickLean || ((held & kStickRight) != 0 && x >= kStickBack);
  held &= static_cast<std::uint8_t>(~(kStickLeft | kStickRight));
  return static_cast<std::uint8_t>(held | (left ? kStickLeft : 0) | (right ? kStickRight : 0));
}

}  // namespace

struct Gamepad::Pad {
  SDL_GameController* handle = nullptr;
  SDL_JoystickID instance = -1;
  std::uint8_t raw = 0;      // what is held on the pad
  std::uint8_t blocked = 0;  // held since before the focus came back: ignored until released
  bool startDown = false;

  std::uint8_t Effective(bool focused) const { return focused ? raw & ~blocked : 0; }
};

Gamepad::Gamepad(QObject* parent) : QObject(parent) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (burst_ > 0) --burst_;
    Poll();
  });
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
    burst_ = kPlugPolls;
    if (focused_ && !open_) OpenIfPadMayBePlugged();
    Poll();
  });
}

Gamepad::~Gamepad() {
  // The window that listens is going away: nothing is told any more.
  onKey = nullptr;
  onStart = nullptr;
  Close();
}

int Gamepad::Count() const {
  return static_cast<int>(pads_.size());
}

void Gamepad::SetFocused(bool focused) {
  focused_ = focused;
  if (focused_ && !open_) OpenIfPadMayBePlugged();
  Update();
  if (!focused_ && pads_.empty()) {
    Close();
    Unwatch();
  }
  Plan();
}

void Gamepad::OpenIfPadMayBePlugged() {
  if (PadMayBePlugged(deviceFolder_))
    Open();
  else
    Watch();
}

void Gamepad::Watch() {
  if (watcher_.directories().isEmpty()) watcher_.addPath(deviceFolder_);
}

void Gamepad::Unwatch() {
  if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
}

void Gamepad::Open() {
  if (failed_) return;
  sdl_ = Sdl();
  if (sdl_ == nullptr) {
    failed_ = true;
    return;
  }
  // Ctrl+C and the like are the program's to handle, not SDL's.
  sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (sdl_->InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    // Not tried again: a machine without it stays without it.
    qCInfo(lcPad) << "no game controllers:" << sdl_->GetError();
    failed_ = true;
    return;
  }
  open_ = true;
  qCInfo(lcPad) << "game controllers open";
  Watch();
  // The pads already plugged in come as events of their own.
  Poll();
}

void Gamepad::Close() {
  if (!open_) return;
  for (Pad& pad : pads_) sdl_->GameControllerClose(pad.handle);
  pads_.clear();
  Update();
  Unwatch();
  timer_.stop();
  sdl_->QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  open_ = false;
  qCInfo(lcPad) << "game controllers closed";
}

void Gamepad::Poll() {
  if (!open_) return;
  sdl_->PumpEvents();
  SDL_Event event;
  while (sdl_->PeepEvents(&event, 1, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION,
                          SDL_CONTROLLERSENSORUPDATE) > 0)
    Handle(event);
  // The raw joystick events behind them are of no use here; they must not pile up.
  sdl_->FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBATTERYUPDATED);
  if (!focused_ && pads_.empty()) Close();
  Plan();
}

void Gamepad::Plan() {
  const int period = Period();
  if (period == 0)
    timer_.stop();
  else
    timer_.start(period);
}

// Milliseconds to the next poll; 0 for none.
int Gamepad::Period() const {
  if (!open_) return 0;
  if (pads_.empty()) return burst_ > 0 ? kPlugPollMs : 0;
  if (!focused_) return kUnfocusedPollMs;
  return inPlay && inPlay() ? kPlayPollMs : kIdlePollMs;
}

void Gamepad::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: AddPad(event.cdevice.which); return;
    case SDL_CONTROLLERDEVICEREMOVED: RemovePad(event.cdevice.which); return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (Pad* pad = Find(event.cbutton.which)) {
        const std::uint8_t hold = ButtonHold(event.cbutton.button);
        pad->raw = event.cbutton.state == SDL_PRESSED
                       ? (pad->raw | hold)
                       : (pad->raw & static_cast<std::uint8_t>(~hold));
        Update();
      }
      return;
    case SDL_CONTROLLERAXISMOTION:
      if (Pad* pad = Find(event.caxis.which);
          pad && event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        pad->raw = StickHold(pad->raw, event.caxis.value);
        Update();
      }
      return;
    default: return;
  }
}

void Gamepad::AddPad(int deviceIndex) {
  if (Find(sdl_->JoystickGetDeviceInstanceID(deviceIndex))) return;
  SDL_GameController* handle = sdl_->GameControllerOpen(deviceIndex);
  if (!handle) return;
  Pad pad;
  pad.handle = handle;
  pad.instance = sdl_->JoystickInstanceID(sdl_->GameControllerGetJoystick(handle));
  pads_.push_back(pad);
  qCInfo(lcPad) << "gamepad plugged in:" << sdl_->GameControllerName(handle);
}

void Gamepad::RemovePad(std::int32_t instance) {
  const auto it = std::find_if(pads_.begin(), pads_.end(),
                               [instance](const Pad& p) { return p.instance == instance; });
  if (it == pads_.end()) return;
  sdl_->GameControllerClose(it->handle);
  pads_.erase(it);
  // What it held is let go.
  Update();
}

Gamepad::Pad* Gamepad::Find(std::int32_t instance) {
  for (Pad& pad : pads_)
    if (pad.instance == instance) return &pad;
  return nullptr;
}

// Tells the game about every key whose state the pads changed, then about a press of Start.
void Gamepad::Update() {
  std::uint8_t holds = 0;
  bool start = false;
  for (Pad& pad : pads_) {
    pad.blocked &= pad.raw;
    if (!focused_) pad.blocked = pad.raw;
    const std::uint8_t held = pad.Effective(focused_);
    const bool startDown = (held & kStartButton) != 0;
    start = start || (startDown && !pad.startDown);
    pad.startDown = startDown;
    holds |= held;
  }
  for (std::size_t k = 0; k < std::size(kKeys); ++k) {
    const auto bit = static_cast<std::uint8_t>(1u << k);
    const bool down = (holds & kKeys[k].holds) != 0;
    if (down == ((sent_ & bit) != 0)) continue;
    sent_ = static_cast<std::uint8_t>(down ? sent_ | bit : sent_ & ~bit);
    if (onKey) onKey(kKeys[k].vk, down);
  }
  if (start && onStart) onStart();
}

}  // namespace mv
