#include "web/web_shell.h"

#include "app/panel_mouse.h"

namespace mv {

WebShell::WebShell(const Artwork& artwork) : game_(platform_), loop_(game_, platform_) {
  artwork.PutInto(game_);
  loop_.onSkip = [this](std::uint32_t span) {
    ReplayEvent e;
    e.kind = ReplayEvent::Kind::Skip;
    e.span = span;
    Notify(e);
  };
}

void WebShell::Load(std::uint32_t wall) {
  platform_.SetWall(wall);
  platform_.SetClock(wall);
  game_.Load();
}

void WebShell::Notify(ReplayEvent::Kind kind, int vk) {
  ReplayEvent e;
  e.kind = kind;
  e.vk = vk;
  Notify(e);
}

void WebShell::Notify(const ReplayEvent& e) {
  if (onInput) onInput(e);
}

int WebShell::Wake(std::uint32_t wall) {
  return loop_.Wake(wall);
}

int WebShell::Command(MenuItem item, std::uint32_t wall) {
  if (closed_ || !game_.MenuIsEnabled(item)) return loop_.Poke();
  // While the box is open its owner takes no commands; the page keeps every other input away
  // from the game meanwhile, as a modal box does.
  if (item == MenuItem::VERSION && versionOpen_) return loop_.Poke();
  loop_.BeforeEvent(wall);
  ReplayEvent e;
  e.kind = ReplayEvent::Kind::Menu;
  e.item = item;
  Notify(e);
  const bool idle = BetweenGames(game_.Phase());
  game_.MenuClick(item);
  if (idle && game_.Phase() == GamePhase::Playing && onGameStart) onGameStart();
  if (item == MenuItem::VERSION) OpenVersion();
  return loop_.Poke();
}

int WebShell::Key(int vk, KeySource hand, bool down, std::uint32_t wall) {
  if (closed_) return loop_.Poke();
  loop_.BeforeEvent(wall);
  if (platform_.keys.Set(vk, hand, down))
    Notify(down ? ReplayEvent::Kind::KeyDown : ReplayEvent::Kind::KeyUp, vk);
  return loop_.Poke();
}

int WebShell::ReleaseKeys(std::uint32_t wall) {
  loop_.BeforeEvent(wall);
  for (int vk = 0; vk < 256; ++vk)
    if (platform_.keys.State(vk) != 0) Notify(ReplayEvent::Kind::KeyUp, vk);
  platform_.keys.ReleaseAll();
  return loop_.Poke();
}

int WebShell::PanelAt(int x, int y, int& localX, int& localY) const {
  // The panels lie over the well frame: they are looked for first.
  for (int i : {1, 2, 3, 4, 5, 6, 0}) {
    const Surface& s = game_.Picture3[static_cast<std::size_t>(i)];
    if (x >= s.Left && y >= s.Top && x < s.Left + s.Width() && y < s.Top + s.Height()) {
      localX = x - s.Left;
      localY = y - s.Top;
      return i;
    }
  }
  return -1;
}

int WebShell::Mouse(MouseAction action, int x, int y, std::uint32_t wall) {
  if (closed_) return loop_.Poke();
  int lx = 0;
  int ly = 0;
  int panel = PanelAt(x, y, lx, ly);
  // A panel that took a press keeps the mouse until the release, as a captured window would.
  if (action != MouseAction::Down && pressedPanel_ >= 0) {
    panel = pressedPanel_;
    const Surface& s = game_.Picture3[static_cast<std::size_t>(panel)];
    lx = x - s.Left;
    ly = y - s.Top;
  }
  if (action == MouseAction::Down) pressedPanel_ = panel;
  if (action == MouseAction::Up) pressedPanel_ = -1;
  // A move only changes the tool tips, never the game: recordings leave it out.
  if (panel < 0 || action == MouseAction::Move) return loop_.Poke();
  return PanelMouse(action, panel, lx, ly, wall);
}

int WebShell::PanelMouse(MouseAction action, int panel, int lx, int ly, std::uint32_t wall) {
  loop_.BeforeEvent(wall);
  if (mv::PanelMouse(game_, action, panel, lx, ly, onInput) && onGameStart) onGameStart();
  return loop_.Poke();
}

std::string WebShell::ToolTipAt(int x, int y) const {
  int lx = 0;
  int ly = 0;
  const int panel = PanelAt(x, y, lx, ly);
  return panel >= 0 ? game_.ToolTip(panel, lx) : std::string();
}

// The box is modal: a running game stands still until it closes. Between games the end banner
// keeps blinking, as the window's own timer does.
void WebShell::OpenVersion() {
  versionOpen_ = true;
  frozen_ = !BetweenGames(game_.Phase());
  if (frozen_) loop_.Suspend(true);
}

int WebShell::HiddenKey(std::uint32_t wall) {
  if (!versionOpen_) return -1;
  if (!frozen_) loop_.BeforeEvent(wall);
  platform_.SetWall(wall);
  Notify(ReplayEvent::Kind::DialogKey, kHiddenKey);
  game_.HiddenKey();
  return frozen_ ? -1 : loop_.Poke();
}

int WebShell::CloseVersion(std::uint32_t wall) {
  if (!versionOpen_) return -1;
  versionOpen_ = false;
  platform_.SetWall(wall);
  if (frozen_) {
    // The game clock catches up with the time the box stood open, then the game goes on.
    loop_.Suspend(false);
  } else {
    loop_.BeforeEvent(wall);
  }
  Notify(ReplayEvent::Kind::DialogClose);
  return loop_.Poke();
}

void WebShell::Close(std::uint32_t wall) {
  if (closed_) return;
  loop_.BeforeEvent(wall);
  Notify(ReplayEvent::Kind::End);
  closed_ = true;
  game_.Unload();
  loop_.Suspend(true);
}

}  // namespace mv
