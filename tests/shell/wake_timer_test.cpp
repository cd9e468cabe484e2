// The game's one timer, re-armed for each wakeup: it fires once for the wakeup planned last, and
// never after it was stopped.
#include "shell/clock/wake_timer.h"

#include <gtest/gtest.h>

#include <QTest>

#include "support/patience.h"

namespace mv::test {
namespace {

TEST(WakeTimerTest, FiresOnceForTheWakeupPlannedLast) {
  WakeTimer timer;
  int fired = 0;
  timer.onTimeout = [&] { ++fired; };
  timer.Start(600000);
  timer.Start(1);  // replaces the wakeup ten minutes away
  EXPECT_TRUE(timer.IsActive());
  EXPECT_TRUE(QTest::qWaitFor([&] { return fired > 0; }, kPatienceMs));
  EXPECT_FALSE(timer.IsActive());

  // Re-armed from its own timeout, as the window's clock does for the session.
  timer.onTimeout = [&] {
    if (++fired < 4) timer.Start(0);
  };
  timer.Start(0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return fired == 4; }, kPatienceMs));
  EXPECT_FALSE(timer.IsActive());
}

TEST(WakeTimerTest, AStoppedTimerStaysSilent) {
  WakeTimer stopped;
  WakeTimer later;
  bool stoppedFired = false;
  bool laterFired = false;
  stopped.onTimeout = [&] { stoppedFired = true; };
  later.onTimeout = [&] { laterFired = true; };
  stopped.Start(0);
  later.Start(20);
  stopped.Stop();
  EXPECT_FALSE(stopped.IsActive());
  // Had the stop not taken, the wakeup due first would have come first.
  ASSERT_TRUE(QTest::qWaitFor([&] { return laterFired; }, kPatienceMs));
  QCoreApplication::processEvents();
  EXPECT_FALSE(stoppedFired);
}

// The application hands the timer's wakeup straight to it: a filter on the whole application
// sees the rest of the program's events but never the clock's.
TEST(WakeTimerTest, TheWakeupPassesNoApplicationFilter) {
  struct Watch : QObject {
    int wakeups = 0;
    int events = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
      ++events;
      if (WakeTimer::IsWakeup(watched, event)) ++wakeups;
      return false;
    }
  } watch;
  qApp->installEventFilter(&watch);
  WakeTimer timer;
  bool fired = false;
  timer.onTimeout = [&] { fired = true; };
  timer.Start(0);
  QObject posted;
  QCoreApplication::postEvent(&posted, new QEvent(QEvent::User));
  EXPECT_TRUE(QTest::qWaitFor([&] { return fired; }, kPatienceMs));
  qApp->removeEventFilter(&watch);
  EXPECT_EQ(watch.wakeups, 0);
  EXPECT_GT(watch.events, 0) << "the filter was in place";
}

}  // namespace
}  // namespace mv::test
