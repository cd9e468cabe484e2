// The client area repaints only the pixels a refresh really changed, and what the window shows
// stays the game's picture through a game of partial repaints, at every scale.
#include <QPaintEvent>
#include <QScreen>

#include "shell/window_fixture.h"
#include "support/patience.h"

namespace mv::test {
namespace {

// Collects the regions of the paint events a widget gets.
class PaintLog : public QObject {
 public:
  explicit PaintLog(QWidget* widget) { widget->installEventFilter(this); }
  QRegion painted;
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      painted += static_cast<QPaintEvent*>(event)->region();
      ++paints;
    }
    return false;
  }
};

class ClientViewTest : public WindowTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    Open();
    window->SetScale(GetParam());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
  }

  // Draws into the game's picture as a panel refresh does, then refreshes the whole panel.
  QRegion RepaintAfter(const std::function<void(Surface&)>& draw) {
    PaintLog log(&window->view());
    draw(game().Client);
    const Surface& well = game().Picture3[0];
    window->view().Refresh(QRect(well.Left, well.Top, well.Width(), well.Height()));
    QCoreApplication::processEvents();
    return log.painted;
  }

  // The window's own picture of the client area, as the screen has it.
  QImage Shown() {
    const QImage window_ = window->screen()->grabWindow(window->winId()).toImage();
    return window_.copy(window->view().geometry());
  }

  QImage Expected() {
    const int s = GetParam();
    return window->ClientPicture()
        .scaled(window->ClientPicture().size() * s)
        .convertToFormat(QImage::Format_RGB32);
  }
};

TEST_P(ClientViewTest, ARefreshRepaintsOnlyTheChangedPixels) {
  if (window->view().testAttribute(Qt::WA_PaintOnScreen))
    GTEST_SKIP() << "the view puts its changes on its X window itself, without paint events";
  const int s = GetParam();
  const Surface& well = game().Picture3[0];
  const QPoint a(well.Left + 10, well.Top + 20), b(well.Left + 100, well.Top + 150);

  EXPECT_TRUE(RepaintAfter([](Surface&) {}).isEmpty()) << "nothing changed, nothing painted";

  const QRegion one = RepaintAfter([&](Surface& c) { c.SetPixel(a.x(), a.y(), Rgb(1, 2, 3)); });
  EXPECT_EQ(one, QRegion(QRect(a * s, QSize(s, s))));

  // Two changes far apart make two small rectangles, not the box around both.
  const QRegion two = RepaintAfter([&](Surface& c) {
    c.SetPixel(a.x(), a.y(), Rgb(4, 5, 6));
    c.SetPixel(b.x(), b.y(), Rgb(4, 5, 6));
  });
  EXPECT_EQ(two, QRegion(QRect(a * s, QSize(s, s))) + QRect(b * s, QSize(s, s)));
}

TEST_P(ClientViewTest, TheWindowShowsThePictureThroughAGame) {
  window->Command(MenuItem::STARTG);
  const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Space, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space};
  for (int step = 0; step < 30; ++step) {
    const Qt::Key key = keys[step % 5];
    QTest::keyPress(window.get(), key);
    Advance(60);
    QTest::keyRelease(window.get(), key);
    Advance(700);
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(Shown(), Expected());
}

// A new scale shows the whole picture again at its new size.
TEST_P(ClientViewTest, TheWindowShowsThePictureAtANewScale) {
  const int other = 3 - GetParam();
  window->SetScale(other);
  const QImage picture = window->ClientPicture();
  const QImage want = picture.scaled(picture.size() * other).convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Shown() == want; }, kPatienceMs));
}

INSTANTIATE_TEST_SUITE_P(Scales, ClientViewTest, ::testing::Values(1, 2));

}  // namespace
}  // namespace mv::test
