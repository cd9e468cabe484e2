// The preferences: Ctrl+Comma or the help's button opens them beside the game; the colour symbols
// show at once on the blocks in the well and come off without a trace; both choices are kept.
#include <QCheckBox>
#include <QPushButton>

#include "shell/side_windows/help_window.h"
#include "shell/side_windows/preferences_window.h"
#include "shell/window_fixture.h"

namespace mv::test {
namespace {

class PreferencesTest : public WindowTest {};

TEST_F(PreferencesTest, SymbolsShowAtOnceAndTheChoicesAreKept) {
  Open();
  QApplication::setActiveWindow(window.get());
  window->Command(MenuItem::STARTG);
  Advance(500);
  game().Board[1][1] = 2;
  game().Board[1][2] = 13;
  game().DrawBoardLayer();
  game().ComposeView();
  const QImage plain = window->ClientPicture();

  QTest::keyClick(window.get(), Qt::Key_Comma, Qt::ControlModifier);
  PreferencesWindow* preferences = window->Preferences();
  ASSERT_NE(preferences, nullptr);
  EXPECT_TRUE(preferences->isVisible());
  EXPECT_EQ(QApplication::activeWindow(), window.get()) << "opening them takes no focus";
  EXPECT_FALSE(preferences->SymbolsBox()->isChecked()) << "off by default";

  preferences->SymbolsBox()->click();
  EXPECT_NE(window->ClientPicture(), plain) << "the blocks in the well carry their symbols";
  preferences->SymbolsBox()->click();
  EXPECT_EQ(window->ClientPicture(), plain) << "and lose them without a trace";
  preferences->SymbolsBox()->click();
  preferences->HelpAtStartBox()->click();
  window->close();
  const QByteArray saved = ReadAll(AppIni());
  EXPECT_TRUE(saved.contains("[OPTIONS]\nHELP=0\nSYMBOLS=1\n")) << saved.toStdString();

  Open();
  EXPECT_TRUE(window->Options().colourSymbols.value_or(false));
  window->ShowHelpAtStart();
  EXPECT_EQ(window->Help(), nullptr);
  QTest::keyClick(window.get(), Qt::Key_F1);
  EXPECT_FALSE(window->Help()->AtStartBox()->isChecked());
  window->Help()->PreferencesButton()->click();
  ASSERT_NE(window->Preferences(), nullptr) << "the help's button opens them too";
  EXPECT_TRUE(window->Preferences()->SymbolsBox()->isChecked());
}

}  // namespace
}  // namespace mv::test
