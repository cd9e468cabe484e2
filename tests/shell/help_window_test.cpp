// The "how to play" window: F1 opens it beside a game that goes on untouched, Escape and its
// button close it, and it and the command line's help tell what a player needs.
#include "shell/side_windows/help_window.h"

#include <QProcess>
#include <QPushButton>
#include <QTextBrowser>

#include "shell/window_fixture.h"

namespace mv::test {
namespace {

class HelpWindowTest : public WindowTest {
 protected:
  void SetUp() override { Open(); }

  HelpWindow* PressF1() {
    QTest::keyClick(window.get(), Qt::Key_F1);
    return window->Help();
  }
  // A closed window is deleted once the event loop gets to it.
  bool Closed() {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !window->Help() || !window->Help()->isVisible();
  }
};

TEST_F(HelpWindowTest, OpensBesideARunningGameWithoutHoldingIt) {
  int inputs = 0;
  window->onInput = [&](const ReplayEvent&) { ++inputs; };
  window->Command(MenuItem::STARTG);
  Advance(1000);
  const int before = inputs;

  HelpWindow* help = PressF1();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_FALSE(help->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(window->driver().Suspended());
  EXPECT_EQ(inputs, before) << "reading the help is no input to the game";
  EXPECT_FALSE(help->geometry().intersects(window->frameGeometry()))
      << "the well stays in sight where the screen has room";

  // The game's clock runs on: the cursor slot keeps firing while the window is open.
  const i32 cursorBefore = game().SlotLast[slot::kCursor];
  const int wakeups = window->driver().Wakeups();
  Advance(500);
  EXPECT_GT(window->driver().Wakeups(), wakeups);
  EXPECT_NE(game().SlotLast[slot::kCursor], cursorBefore);
  EXPECT_EQ(game().Paused, 0);
  EXPECT_EQ(PressF1(), help) << "F1 again brings the same window forward";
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
