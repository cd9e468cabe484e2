// The "how to play" window: F1 opens it beside a game that goes on untouched, Escape and its
// button close it, and it and the command line's help tell what a player needs.
#include "shell/side_windows/help_window.h"

#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QTextBrowser>

#include "shell/side_windows/best_games_window.h"
#include "shell/window_fixture.h"
#include "support/patience.h"

namespace mv::test {
namespace {

class HelpWindowTest : public WindowTest {
 protected:
  void SetUp() override { Open(); }

  HelpWindow* PressF1() {
    QTest::keyClick(window.get(), Qt::Key_F1);
    return window->Help();
  }
  // As a click on the window would make it the active one.
  static void Activate(QWidget* w) {
    QApplication::setActiveWindow(w);
    ASSERT_EQ(QApplication::activeWindow(), w);
  }
  // A closed window is deleted once the event loop gets to it.
  bool Closed() {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !window->Help() || !window->Help()->isVisible();
  }
};

TEST_F(HelpWindowTest, OpensBesideARunningGameWithoutHoldingIt) {
  int inputs = 0;
  window->session().onInput = [&](const ReplayEvent&) { ++inputs; };
  window->Command(MenuItem::STARTG);
  Advance(1000);
  const int before = inputs;

  HelpWindow* help = PressF1();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_FALSE(help->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(window->session().Suspended());
  EXPECT_EQ(inputs, before) << "reading the help is no input to the game";
  EXPECT_FALSE(help->geometry().intersects(window->frameGeometry()))
      << "the well stays in sight where the screen has room";

  // The game's clock runs on: the cursor slot keeps firing while the window is open.
  const i32 cursorBefore = game().SlotLast[slot::kCursor];
  const int wakeups = window->session().Wakeups();
  Advance(500);
  EXPECT_GT(window->session().Wakeups(), wakeups);
  EXPECT_NE(game().SlotLast[slot::kCursor], cursorBefore);
  EXPECT_EQ(game().Paused, 0);
  EXPECT_EQ(PressF1(), help) << "F1 again brings the same window forward";
}

// The game keeps the focus when the help opens; and a player who clicked into the help still plays
// with the game's keys, while Escape stays the help's.
TEST_F(HelpWindowTest, TheGameKeepsItsKeysBesideAnActiveHelp) {
  Activate(window.get());
  window->Command(MenuItem::STARTG);
  Advance(1000);
  HelpWindow* help = PressF1();
  EXPECT_EQ(QApplication::activeWindow(), window.get()) << "opening the help takes no focus";

  Activate(help);
  QWidget* reading = help->Text();
  QTest::keyPress(reading, Qt::Key_Left);
  EXPECT_NE(window->session().KeyState(VK_LEFT), 0);
  QTest::keyRelease(reading, Qt::Key_Left);
  EXPECT_EQ(window->session().KeyState(VK_LEFT), 0);
  QTest::keyPress(reading, Qt::Key_Right);
  Activate(window.get());
  EXPECT_EQ(window->session().KeyState(VK_RIGHT), 0)
      << "a key let go in another window never reaches us: leaving the help forgets it";

  Activate(help);
  QTest::keyClick(reading, Qt::Key_P);
  EXPECT_EQ(game().Paused, 1) << "P pauses the game from the help";
  QTest::keyClick(reading, Qt::Key_H, Qt::ControlModifier);
  ASSERT_NE(window->BestGamesBox(), nullptr);
  EXPECT_TRUE(window->BestGamesBox()->isVisible()) << "and the shortcuts work there";
  QTest::keyClick(reading, Qt::Key_Escape);
  EXPECT_TRUE(Closed()) << "Escape closes the help";
  EXPECT_EQ(game().Paused, 1);
  EXPECT_EQ(game().GameOver, 0);
}

TEST_F(HelpWindowTest, GreetsAFirstStartUntilThePlayerClearsShowAtStart) {
  window->ShowHelpAtStart();
  HelpWindow* help = window->Help();
  ASSERT_NE(help, nullptr) << "a new player is greeted";
  EXPECT_TRUE(help->isVisible());
  const QString first = help->Text()->toPlainText().section('\n', 0, 0);
  for (const char* way : {"start a game", "green button", "Ctrl+N", "ｹﾞｰﾑ"})
    EXPECT_TRUE(first.contains(QString::fromUtf8(way))) << way;
  EXPECT_TRUE(help->AtStartBox()->isChecked());
  window->close();
  EXPECT_FALSE(ReadAll(AppIni()).contains("HELP")) << "nothing chosen, nothing written";

  Open();
  window->ShowHelpAtStart();
  ASSERT_NE(window->Help(), nullptr) << "left ticked, it shows at every start";
  window->Help()->AtStartBox()->click();
  window->close();
  EXPECT_TRUE(ReadAll(AppIni()).contains("[OPTIONS]\nHELP=0"));
  Open();
  window->ShowHelpAtStart();
  EXPECT_EQ(window->Help(), nullptr);
  EXPECT_FALSE(PressF1()->AtStartBox()->isChecked());
}

// At the program's start the help and the window's icon wait for the window's first frame; once
// the window is on the screen, the help opens at once.
TEST_F(HelpWindowTest, AtStartFollowsTheWindowsFirstFrame) {
  bool painted = false;
  bool helpBeforeTheFrame = true;
  QObject::connect(&window->view(), &ClientView::FirstPainted, [&] {
    painted = true;
    helpBeforeTheFrame = window->Help() != nullptr;
  });
  window->ShowHelpAfterFirstFrame();
  const auto helpShown = [&] { return window->Help() && window->Help()->isVisible(); };
  ASSERT_TRUE(QTest::qWaitFor(helpShown, kPatienceMs));
  EXPECT_TRUE(painted);
  EXPECT_FALSE(helpBeforeTheFrame) << "the help is built after the first frame";
  const auto icons = window->windowIcon().availableSizes();
  for (int size : {16, 32, 48, 256}) EXPECT_TRUE(icons.contains(QSize(size, size))) << size;

  window->Help()->close();
  ASSERT_TRUE(Closed());
  window->ShowHelpAfterFirstFrame();
  EXPECT_TRUE(helpShown());
}

TEST_F(HelpWindowTest, EscapeOrTheButtonClosesIt) {
  QTest::keyClick(PressF1(), Qt::Key_Escape);
  EXPECT_TRUE(Closed());
  QTest::mouseClick(PressF1()->CloseButton(), Qt::LeftButton);
  EXPECT_TRUE(Closed());
  EXPECT_TRUE(PressF1()->isVisible()) << "it opens again after closing";
}

TEST_F(HelpWindowTest, TellsTheKeysButtonsMenusAndRules) {
  const QString text = PressF1()->Text()->toPlainText();
  const char* const topics[] = {"Left, Right",
                                "Space",
                                "F1",
                                "Red, on the left",
                                "Green, in the middle",
                                "Yellow, on the right",
                                "The crown",
                                "ｹﾞｰﾑ (Game",
                                "ｽﾀｰﾄ",
                                "ﾎﾟｰｽﾞ",
                                "ｹﾞｰﾑ中止",
                                "Morvandelsik の終了",
                                "ｵﾌﾟｼｮﾝ (Options",
                                "効果音",
                                "ﾊﾞｰｼﾞｮﾝ情報",
                                "Points and chains",
                                "Power level",
                                "The bomb"};
  for (const char* topic : topics) EXPECT_TRUE(text.contains(QString::fromUtf8(topic))) << topic;
  EXPECT_TRUE(text.contains(QRegularExpression("\\bB\\b.*bomb"))) << "the bomb key";
}

TEST(CommandLineHelp, ListsTheKeys) {
  QProcess help;
  help.start(QStringLiteral(MORVANDELSIK_BINARY), {QStringLiteral("--help")});
  ASSERT_TRUE(help.waitForFinished(60000));
  EXPECT_EQ(help.exitCode(), 0);
  const QString out = QString::fromUtf8(help.readAllStandardOutput());
  for (const char* line :
       {"Left, Right +move the cursor", "Space +throw", "B +set off the bomb", "F1 +how to play"})
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("\\n +%1").arg(line)))) << line;
}

}  // namespace
}  // namespace mv::test
