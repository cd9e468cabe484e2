// The version box: its layout, its modality that freezes a running game, and its hidden key.
#include "shell/side_windows/version_dialog.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "shell/files/sprite_loader.h"
#include "shell/window_fixture.h"

namespace mv::test {
namespace {

class VersionDialogTest : public WindowTest {
 protected:
  void SetUp() override { Open(); }

  // Opens the box from the menu; while it is open, `during` runs, then OK closes it.
  void WithBoxOpen(const std::function<void(VersionDialog&)>& during) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<VersionDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      during(*box);
      ran = true;
      QTest::mouseClick(box->Command1(), Qt::LeftButton);
    });
    window->Command(MenuItem::VERSION);
    EXPECT_TRUE(ran);
  }
  void HiddenKey(VersionDialog& box) { QTest::keyClick(box.Command1(), VersionDialog::kHiddenKey); }
};

// The window takes its icon after its first frame; the box, opened before that, shows it all the
// same.
TEST_F(VersionDialogTest, ShowsTheProgramsIconBeforeTheFirstFrame) {
  const QImage icon = WindowIcon().pixmap(32, 32).toImage();
  WithBoxOpen([&](VersionDialog& box) { EXPECT_EQ(box.Image1()->pixmap().toImage(), icon); });
}

TEST_F(VersionDialogTest, LayoutOfTheBox) {
  VersionDialog box(window.get(), {});
  EXPECT_EQ(box.windowTitle(), "ﾊﾞｰｼﾞｮﾝ情報");
  EXPECT_EQ(box.windowType(), Qt::Dialog) << "a child box keeps out of the task bar";
  EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(box.size(), QSize(179, 83));
  EXPECT_EQ(box.minimumSize(), box.maximumSize());
  EXPECT_EQ(box.Image1()->geometry(), QRect(8, 8, 32, 32));
  EXPECT_EQ(box.Label1()->geometry(), QRect(56, 16, 113, 17));
  // v1.01 for 1.0.1: the version the build reads from VERSION.
  EXPECT_EQ(box.Label1()->text(), QStringLiteral("Morvandelsik v%1.%2%3")
                                      .arg(MORVANDELSIK_VERSION_MAJOR)
                                      .arg(MORVANDELSIK_VERSION_MINOR)
                                      .arg(MORVANDELSIK_VERSION_PATCH));
  EXPECT_TRUE(box.Label1()->alignment() & Qt::AlignHCenter);
  EXPECT_LE(QFontMetrics(box.Label1()->font()).horizontalAdvance(box.Label1()->text()), 113)
      << "the whole text fits the label";
  EXPECT_EQ(box.Command1()->text(), "OK");
  EXPECT_EQ(box.Command1()->geometry(), QRect(56, 48, 65, 25));
  // Centred over the main window, both measured with their frames (185 x 108 for the box).
  const QRect owner = window->frameGeometry();
  EXPECT_EQ(box.pos(), QPoint(owner.left() + (owner.width() - 185) / 2,
                              owner.top() + (owner.height() - 108) / 2));
}

TEST_F(VersionDialogTest, OpenBoxFreezesTheGameUntilItCloses) {
  window->Command(MenuItem::STARTG);
  Advance(1000);
  const std::vector<i32> lastBefore(std::begin(game().SlotLast), std::end(game().SlotLast));
  int wakeups = 0;
  WithBoxOpen([&](VersionDialog& box) {
    EXPECT_TRUE(box.isModal());
    wakeups = window->session().Wakeups();
    now += 5000;
    window->session().Poke();
    QTest::keyClick(box.Command1(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(box.isVisible()) << "Escape does not close the box";
    EXPECT_EQ(window->session().Wakeups(), wakeups) << "no pass runs while the box is open";
    EXPECT_EQ(std::vector<i32>(std::begin(game().SlotLast), std::end(game().SlotLast)), lastBefore);
  });
  // Every armed slot whose period passed meanwhile fires once, in the first pass after.
  for (int n : {1, 8}) {
    EXPECT_EQ(game().SlotOn[n], -1);
    EXPECT_EQ(game().SlotLast[n], static_cast<i32>(now)) << "slot " << n;
  }
  EXPECT_GT(window->session().Wakeups(), wakeups);
}

TEST_F(VersionDialogTest, HiddenKeyDuringAGameRaisesThePowerLevel) {
  window->Command(MenuItem::STARTG);
  Advance(100);
  played.clear();
  WithBoxOpen([&](VersionDialog& box) {
    HiddenKey(box);
    HiddenKey(box);
    QTest::keyClick(box.Command1(), Qt::Key_Q);
  });
  EXPECT_EQ(game().PowerLevel, 9);
  EXPECT_EQ(Played(Sound::PowerUp, SoundMode::Async), 2) << "one sound for each press";
}

TEST_F(VersionDialogTest, HiddenKeyWithoutAGameDoesNothing) {
  WithBoxOpen([&](VersionDialog& box) {
    EXPECT_FALSE(window->session().Suspended()) << "between games the banner goes on blinking";
    HiddenKey(box);
  });
  EXPECT_EQ(game().PowerLevel, 0);
  EXPECT_TRUE(played.empty());
}

}  // namespace
}  // namespace mv::test
