#include "shell/start/game_application.h"

#include "shell/clock/wake_timer.h"

namespace mv {

bool GameApplication::notify(QObject* receiver, QEvent* event) {
  // The filters watch the player's input and the windows; none of them has a use for the clock's
  // tick, and passing it through them all cost more than the pass it wakes for.
  if (WakeTimer::IsWakeup(receiver, event)) return receiver->event(event);
  return QApplication::notify(receiver, event);
}

}  // namespace mv
