/*
 * An event filter on the whole application sends keys typed into a side window, one whose parent
 * is the game widget, to the game widget instead. Only presses and releases that ForTheGame
 * accepts are moved; every other event passes untouched, and a side window's deactivation first
 * runs the lost callback.
 */
#include "shell/side_windows/game_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "shell/input/qt_keys.h"
#include "shell/input/shortcuts.h"
#include "shell/side_windows/side_window.h"

namespace mv {

GameKeys::GameKeys(QWidget* game, std::function<void()> lost)
    : QObject(game), game_(game), lost_(std::move(lost)) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool GameKeys::ForTheGame(const QKeyEvent& event) {
  if (event.key() == Qt::Key_F1) return true;
  if (ShortcutOf(event.key(), event.modifiers()) != Shortcut::None) return true;
  // A key let go always reaches the game, whatever was held with it: it may hold the key.
  if (event.type() == QEvent::KeyRelease) return VirtualKey(event.key()) >= 0;
  const auto held = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  return !(event.modifiers() & held) && VirtualKey(event.key()) >= 0;
}

bool GameKeys::InSideWindow(QObject* watched) const {
  const auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget) return false;
  const auto* side = qobject_cast<const SideWindow*>(widget->window());
  return side && side->parentWidget() == game_;
}

bool GameKeys::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Tested on the top-level widget only, so a child of the side window given the same event type
  // does not run the callback again.
  if (type == QEvent::WindowDeactivate && InSideWindow(watched) &&
      watched == static_cast<QWidget*>(watched)->window()) {
    lost_();
    return false;
  }
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  if (!InSideWindow(watched) || !ForTheGame(*static_cast<QKeyEvent*>(event))) return false;
  // Returning true after the send keeps the side window from handling a key the game has taken as
  // well.
  QCoreApplication::sendEvent(game_, event);
  return true;
}

}  // namespace mv
