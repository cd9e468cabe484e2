// Work put off until the first frame runs once, after that frame, and never for a widget that is
// gone.
#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QTest>
#include <QWidget>
#include <memory>

#include "shell/window/after_first_paint.h"
#include "support/patience.h"

namespace mv::test {
namespace {

TEST(AfterFirstPaintTest, RunsOnceAfterTheFirstPaint) {
  QWidget widget;
  widget.resize(40, 30);
  int runs = 0;
  AfterFirstPaint(&widget, [&] { ++runs; });
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 0);  // not before the widget shows

  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget, kPatienceMs));
  QTRY_COMPARE_WITH_TIMEOUT(runs, 1, kPatienceMs);
  widget.repaint();
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 1);  // later paints run nothing more
}

TEST(AfterFirstPaintTest, NothingRunsForAWidgetDestroyedFirst) {
  int runs = 0;
  auto widget = std::make_unique<QWidget>();
  AfterFirstPaint(widget.get(), [&] { ++runs; });
  // The paint has come and the work waits in the event loop; the widget goes first.
  QPaintEvent paint(QRect(0, 0, 1, 1));
  QCoreApplication::sendEvent(widget.get(), &paint);
  widget.reset();
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace mv::test
