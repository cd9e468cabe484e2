// The main window: its frame, menus, control bar, tool tips and closing.
#include <QHelpEvent>
#include <QMenuBar>
#include <QScreen>
#include <QToolTip>

#include "shell/window_fixture.h"
#include "support/patience.h"

namespace mv::test {
namespace {

const char* Name(GamePhase s) {
  static const char* names[] = {"Idle", "Playing", "Paused", "Ending", "Ended"};
  return names[static_cast<int>(s)];
}

class MainWindowTest : public WindowTest {
 protected:
  void SetUp() override { Open(); }

  void Reach(GamePhase s) {
    if (s != GamePhase::Idle) {
      window->Command(MenuItem::STARTG);
      Advance(50);
    }
    if (s == GamePhase::Paused) window->Command(MenuItem::PAUSEG);
    if (s == GamePhase::Ending || s == GamePhase::Ended) window->Command(MenuItem::STOPG);
    if (s == GamePhase::Ended) Advance(5000);
    ASSERT_EQ(game().Phase(), s) << Name(s);
  }

  QImage PanelImage(const QImage& client, int panel) {
    const Surface& s = game().Picture3[panel];
    return client.copy(s.Left, s.Top, s.Width(), s.Height());
  }
};

TEST_F(MainWindowTest, FixedWindowWithItsClientAreaBelowTheMenuBar) {
  EXPECT_EQ(window->windowTitle(), "Morvandelsik");
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(window->view().geometry(), QRect(0, window->menuBar()->height(), 161, 331));
  EXPECT_EQ(window->size(), QSize(161, window->menuBar()->height() + 331));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  const QRect screen = window->screen()->availableGeometry();
  const QPoint off = window->frameGeometry().center() - screen.center();
  EXPECT_LE(std::abs(off.x()), 2) << "centred across the screen";
  EXPECT_LE(std::abs(off.y()), 2) << "centred down the screen";
  EXPECT_EQ(window->AppDir(), appDir.path() + "/");
}

TEST_F(MainWindowTest, MenusInTheirOrderWithTheirCaptions) {
  std::vector<QStringList> menus;
  for (QAction* top : window->menuBar()->actions()) {
    QStringList items{top->text()};
    for (QAction* a : top->menu()->actions()) items << (a->isSeparator() ? "-" : a->text());
    menus.push_back(items);
  }
  ASSERT_EQ(menus.size(), 2u);
  EXPECT_EQ(menus[0], QStringList({"ｹﾞｰﾑ(&G)", "ｽﾀｰﾄ(&S)", "ﾎﾟｰｽﾞ(&P)", "ｹﾞｰﾑ中止(&Q)", "-",
                                   "Morvandelsik の終了(&X)"}));
  EXPECT_EQ(menus[1], QStringList({"ｵﾌﾟｼｮﾝ(&O)", "効果音(&S)", "-", "ﾊﾞｰｼﾞｮﾝ情報(&A)"}));
}

TEST_F(MainWindowTest, AccessKeysOpenTheMenusAndChooseTheirItems) {
  QApplication::setActiveWindow(window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), kPatienceMs));
  QTest::keyClick(window.get(), Qt::Key_G, Qt::AltModifier);
  ASSERT_TRUE(window->gameMenu()->isVisible());
  QTest::keyClick(window->gameMenu(), Qt::Key_S);
  EXPECT_FALSE(window->gameMenu()->isVisible());
  EXPECT_EQ(game().GameOver, 0) << "S in the game menu starts a game";

  QTest::keyClick(window.get(), Qt::Key_O, Qt::AltModifier);
  ASSERT_TRUE(window->optionMenu()->isVisible());
  QTest::keyClick(window->optionMenu(), Qt::Key_S);
  EXPECT_FALSE(game().MenuIsChecked(MenuItem::SE)) << "S in the option menu turns the sound off";
  EXPECT_FALSE(window->action(MenuItem::SE)->isChecked());
}

TEST_F(MainWindowTest, KeysAreHeldUntilReleasedOrTheWindowLosesTheFocus) {
  QApplication::setActiveWindow(window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), kPatienceMs));
  QTest::keyPress(window.get(), Qt::Key_Left);
  QTest::keyPress(window.get(), Qt::Key_Space);
  EXPECT_EQ(window->session().KeyState(VK_LEFT), -32768);
  QTest::keyRelease(window.get(), Qt::Key_Space);
  EXPECT_EQ(window->session().KeyState(VK_SPACE), 0);
  EXPECT_EQ(window->session().KeyState(VK_LEFT), -32768);

  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other, kPatienceMs));
  EXPECT_EQ(window->session().KeyState(VK_LEFT), 0) << "its release went to another window";
}

// The keys that play are the window's own before any shortcut is looked up; held with Ctrl, Alt
// or the logo key they are left to the menus.
TEST_F(MainWindowTest, KeysThatPlayAreClaimedBeforeShortcuts) {
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    bool claimed;
  } cases[] = {
      {Qt::Key_Left, Qt::NoModifier, true},    {Qt::Key_Space, Qt::NoModifier, true},
      {Qt::Key_B, Qt::ShiftModifier, true},    {Qt::Key_Left, Qt::ControlModifier, false},
      {Qt::Key_G, Qt::AltModifier, false},     {Qt::Key_F1, Qt::NoModifier, false},
      {Qt::Key_Right, Qt::MetaModifier, false},
  };
  for (const auto& c : cases) {
    QKeyEvent override(QEvent::ShortcutOverride, c.key, c.modifiers);
    override.ignore();
    QCoreApplication::sendEvent(window.get(), &override);
    EXPECT_EQ(override.isAccepted(), c.claimed) << c.key << " " << c.modifiers;
  }
}

TEST_F(MainWindowTest, MenuStatesFollowTheGame) {
  struct Case {
    GamePhase state;
    bool start, pause, pauseChecked, stop;
  };
  const Case cases[] = {{GamePhase::Idle, true, false, false, false},
                        {GamePhase::Playing, false, true, false, true},
                        {GamePhase::Paused, false, true, true, true},
                        {GamePhase::Ending, false, false, false, false},
                        {GamePhase::Ended, true, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.state));
    Open();
    Reach(c.state);
    EXPECT_EQ(window->action(MenuItem::STARTG)->isEnabled(), c.start);
    EXPECT_EQ(window->action(MenuItem::PAUSEG)->isEnabled(), c.pause);
    EXPECT_EQ(window->action(MenuItem::PAUSEG)->isChecked(), c.pauseChecked);
    EXPECT_EQ(window->action(MenuItem::STOPG)->isEnabled(), c.stop);
    for (MenuItem always : {MenuItem::QUIT, MenuItem::SE, MenuItem::VERSION})
      EXPECT_TRUE(window->action(always)->isEnabled());
    EXPECT_TRUE(window->action(MenuItem::SE)->isChecked());
    for (int i = 0; i < kMenuItems; ++i) {
      const auto item = static_cast<MenuItem>(i);
      EXPECT_EQ(window->action(item)->isEnabled(), game().MenuIsEnabled(item));
      EXPECT_EQ(window->action(item)->isChecked(), game().MenuIsChecked(item));
    }
  }
}

TEST_F(MainWindowTest, SoundSwitchShowsAnEmptyBoxWhenOff) {
  QAction* se = window->action(MenuItem::SE);
  window->Command(MenuItem::SE);
  EXPECT_TRUE(se->isCheckable()) << "still drawn as a switch";
  EXPECT_FALSE(se->isChecked());
  window->Command(MenuItem::SE);
  EXPECT_TRUE(se->isChecked());
  EXPECT_FALSE(window->action(MenuItem::STARTG)->isCheckable()) << "commands show no box";
}

TEST_F(MainWindowTest, ShortcutsActAsTheirMenuItemsInTheirStatesOnly) {
  struct Case {
    GamePhase from;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    GamePhase to;
  };
  const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier;
  const Case cases[] = {{GamePhase::Idle, Qt::Key_N, ctrl, GamePhase::Playing},
                        {GamePhase::Ended, Qt::Key_N, ctrl, GamePhase::Playing},
                        {GamePhase::Playing, Qt::Key_N, ctrl, GamePhase::Playing},
                        {GamePhase::Ending, Qt::Key_N, ctrl, GamePhase::Ending},
                        {GamePhase::Playing, Qt::Key_P, none, GamePhase::Paused},
                        {GamePhase::Paused, Qt::Key_P, none, GamePhase::Playing},
                        {GamePhase::Playing, Qt::Key_Pause, none, GamePhase::Paused},
                        {GamePhase::Paused, Qt::Key_Pause, none, GamePhase::Playing},
                        {GamePhase::Idle, Qt::Key_P, none, GamePhase::Idle},
                        {GamePhase::Ending, Qt::Key_Pause, none, GamePhase::Ending},
                        {GamePhase::Playing, Qt::Key_P, ctrl, GamePhase::Playing},
                        {GamePhase::Idle, Qt::Key_N, none, GamePhase::Idle},
                        {GamePhase::Playing, Qt::Key_P, Qt::ShiftModifier, GamePhase::Playing}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << Name(c.from) << " " << QKeySequence(c.key | c.mods).toString().toStdString());
    Open();
    Reach(c.from);
    QTest::keyClick(window.get(), c.key, c.mods);
    EXPECT_EQ(game().Phase(), c.to);
    EXPECT_TRUE(window->isVisible());
  }
  for (QAction* a : window->findChildren<QAction*>()) EXPECT_TRUE(a->shortcut().isEmpty());
}

TEST_F(MainWindowTest, HeldPauseKeyTogglesOnce) {
  Reach(GamePhase::Playing);
  QTest::keyPress(window.get(), Qt::Key_P);
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, "p", true);
  QApplication::sendEvent(window.get(), &repeat);
  QTest::keyRelease(window.get(), Qt::Key_P);
  EXPECT_EQ(game().Paused, 1);
  EXPECT_EQ(window->session().KeyState('P'), 0);
}

TEST_F(MainWindowTest, CtrlQQuitsInEveryState) {
  for (GamePhase s : {GamePhase::Idle, GamePhase::Playing, GamePhase::Ending}) {
    SCOPED_TRACE(Name(s));
    Open();
    Reach(s);
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(game().Closing, 1);
  }
}

TEST_F(MainWindowTest, DisabledMenuCommandsDoNothing) {
  window->Command(MenuItem::STOPG);
  window->Command(MenuItem::PAUSEG);
  EXPECT_EQ(game().GameOver, 1);
  EXPECT_EQ(game().Paused, 0);
  EXPECT_TRUE(played.empty());
  window->Command(MenuItem::STARTG);
  window->Command(MenuItem::STARTG);
  EXPECT_EQ(Played(Sound::Click, SoundMode::Async), 1) << "a running game is not started again";
}

TEST_F(MainWindowTest, ControlBarZonesInEveryState) {
  struct Case {
    GamePhase state;
    int x;
    int gameOver, inPlay, paused;
    int clicks, syncClicks;
    bool closes;
  };
  const int quit = 10, start = 70, pause = 130;
  const Case cases[] = {
      {GamePhase::Idle, quit, 1, 0, 0, 0, 1, true},      {GamePhase::Idle, start, 0, 1, 0, 1, 0, false},
      {GamePhase::Idle, pause, 1, 0, 0, 0, 0, false},    {GamePhase::Playing, quit, 1, 1, 0, 1, 1, false},
      {GamePhase::Playing, start, 0, 1, 0, 0, 0, false}, {GamePhase::Playing, pause, 0, 1, 1, 1, 0, false},
      {GamePhase::Paused, quit, 1, 1, 0, 1, 1, false},   {GamePhase::Paused, start, 0, 1, 1, 0, 0, false},
      {GamePhase::Paused, pause, 0, 1, 0, 1, 0, false},  {GamePhase::Ending, quit, 1, 1, 0, 0, 1, true},
      {GamePhase::Ending, start, 1, 1, 0, 0, 0, false},  {GamePhase::Ending, pause, 1, 1, 0, 0, 0, false},
      {GamePhase::Ended, quit, 1, 0, 0, 0, 1, true},     {GamePhase::Ended, start, 0, 1, 0, 1, 0, false},
      {GamePhase::Ended, pause, 1, 0, 0, 0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Name(c.state)) + " x " + std::to_string(c.x));
    Open();
    Reach(c.state);
    played.clear();
    Click(4, c.x);
    EXPECT_EQ(game().GameOver, c.gameOver);
    EXPECT_EQ(game().InPlay, c.inPlay);
    EXPECT_EQ(game().Paused, c.paused);
    EXPECT_EQ(Played(Sound::Click, SoundMode::Async), c.clicks);
    EXPECT_EQ(Played(Sound::Click, SoundMode::Sync), c.syncClicks);
    EXPECT_EQ(game().Closing, c.closes ? 1 : 0);
    EXPECT_EQ(window->isVisible(), !c.closes);
  }
}

TEST_F(MainWindowTest, ToolTipsByZoneAndState) {
  struct Case {
    int showHigh, gameOver, inPlay, paused;
    int panel, x;
    const char* tip;
  };
  const Case cases[] = {{0, 1, 0, 0, 1, 40, "今回のｽｺｱ"},
                        {1, 1, 0, 0, 1, 40, "ﾊｲｽｺｱ"},
                        {0, 1, 0, 0, 3, 10, "ﾊｲｽｺｱ"},
                        {1, 1, 0, 0, 3, 10, "今回のｽｺｱ"},
                        {0, 1, 0, 0, 4, 0, "Morvandelsik の終了"},
                        {0, 0, 1, 0, 4, 32, "ｹﾞｰﾑ中止"},
                        {0, 1, 0, 0, 4, 118, "ﾎﾟｰｽﾞ(無効)"},
                        {0, 0, 1, 0, 4, 150, "ﾎﾟｰｽﾞ"},
                        {0, 0, 1, 1, 4, 130, "ﾎﾟｰｽﾞ解除"},
                        {0, 1, 0, 0, 4, 33, "ｽﾀｰﾄ"},
                        {0, 0, 1, 0, 4, 117, "ﾌﾟﾚｲ中"},
                        // During the end animation: the quit button already ends the program.
                        {0, 1, 1, 0, 4, 10, "Morvandelsik の終了"},
                        {0, 1, 1, 0, 4, 70, "ﾌﾟﾚｲ中"},
                        {0, 1, 1, 0, 4, 130, "ﾎﾟｰｽﾞ"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tip) + " at panel " + std::to_string(c.panel) + " x " +
                 std::to_string(c.x));
    game().ShowHigh = c.showHigh;
    game().GameOver = c.gameOver;
    game().InPlay = c.inPlay;
    game().Paused = c.paused;
    QTest::mouseMove(&window->view(), QPoint(0, 0));  // off every panel, so the next move counts
    QTest::mouseMove(&window->view(), At(c.panel, c.x));
    EXPECT_EQ(window->view().PanelToolTip(c.panel), QString::fromUtf8(c.tip));
  }
}

TEST_F(MainWindowTest, ToolTipShowsOverItsPanelOnly) {
  QTest::mouseMove(&window->view(), At(4, 70));
  QHelpEvent over(QEvent::ToolTip, At(4, 70), window->view().mapToGlobal(At(4, 70)));
  QApplication::sendEvent(&window->view(), &over);
  EXPECT_EQ(QToolTip::text(), "ｽﾀｰﾄ");

  for (int panel : {0, 2, 5, 6}) QTest::mouseMove(&window->view(), At(panel, 3));
  QHelpEvent off(QEvent::ToolTip, At(2, 3), window->view().mapToGlobal(At(2, 3)));
  QApplication::sendEvent(&window->view(), &off);
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, kPatienceMs))
      << "the next panel has no tool tip";
  for (int panel : {0, 2, 5, 6}) EXPECT_TRUE(window->view().PanelToolTip(panel).isEmpty());
}

TEST_F(MainWindowTest, HighScoreButtonShowsPressedWhileHeld) {
  const QImage before = PanelImage(window->ClientPicture(), 3);
  Surface pressed = game().Picture3[panel::kHighScoreButton];
  game().TransparentDraw(pressed, 0, 0, 33, 19, 33, 68);

  Press(3, 10);
  const QImage down = PanelImage(window->ClientPicture(), 3);
  for (int y = 0; y < 19; ++y)
    for (int x = 0; x < 33; ++x)
      ASSERT_EQ(down.pixel(x, y) & 0xFFFFFFu, pressed.GetPixel(x, y)) << x << "," << y;
  EXPECT_NE(down, before);
  EXPECT_EQ(game().ShowHigh, 1);
  EXPECT_EQ(Played(Sound::Click, SoundMode::Async), 1);

  // A release anywhere belongs to the button that took the press.
  QTest::mouseRelease(&window->view(), Qt::LeftButton, {}, At(4, 70));
  EXPECT_EQ(PanelImage(window->ClientPicture(), 3), before);
  EXPECT_EQ(game().GameOver, 1) << "the release did not press the start button";
}

TEST_F(MainWindowTest, QuitDuringAGameWritesTheBestScoreAndSkipsTheEnd) {
  Reach(GamePhase::Playing);
  game().SetHighScore(12345);
  played.clear();
  window->Command(MenuItem::QUIT);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(game().Closing, 1);
  Advance(10000);
  EXPECT_TRUE(played.empty()) << "no end sounds, no click of the loop's end";
  EXPECT_FALSE(game().MenuIsEnabled(MenuItem::STARTG));
  EXPECT_EQ(ReadAll(AppIni()), "[STATUS]\nSE=1\n[RECORD]\nHISCORE=12345     \n");
}

TEST_F(MainWindowTest, CloseBoxWritesTheSettingsOnce) {
  window->close();
  EXPECT_EQ(game().Closing, 1);
  const QByteArray written = ReadAll(AppIni());
  EXPECT_FALSE(written.isEmpty());
  QFile::remove(AppIni());
  window->Command(MenuItem::QUIT);
  EXPECT_FALSE(QFile::exists(AppIni())) << "an unloaded window writes nothing more";
}

TEST_F(MainWindowTest, QuitButtonStopsAGameAndThenEndsTheProgram) {
  Reach(GamePhase::Playing);
  Click(4, 10);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(game().Aborted, 1);
  Advance(20);
  Click(4, 10);
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace mv::test
