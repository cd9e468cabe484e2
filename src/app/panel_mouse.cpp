/*
 * Records a press or release, passes it to the game, and reports whether it moved the game from
 * between games to playing.
 */
#include "app/panel_mouse.h"

namespace mv {

bool PanelMouse(Game& game, MouseAction action, int panel, int x, int y,
                const std::function<void(const ReplayEvent&)>& onInput) {
  if (action == MouseAction::Move) return false;
  if (onInput) {
    ReplayEvent e;
    e.kind = ReplayEvent::Kind::Mouse;
    e.mouse = action;
    e.panel = panel;
    e.x = x;
    e.y = y;
    onInput(e);
  }
  // The phase is read before the action, so only a start made by this press or release counts.
  const bool idle = BetweenGames(game.Phase());
  if (action == MouseAction::Down) game.MouseDown(panel, x, y);
  if (action == MouseAction::Up) game.MouseUp(panel, x, y);
  return idle && game.Phase() == GamePhase::Playing;
}

}  // namespace mv
