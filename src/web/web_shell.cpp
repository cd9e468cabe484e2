#include "web/web_shell.h"

#include <ctime>
#include <utility>

#include "web/page.h"
#include "web/rect_union.h"

namespace mv {

WebShell::WebShell(const Artwork& artwork) {
  artwork.PutInto(session_);
}

void WebShell::Load(std::uint32_t wall) {
  wall_ = wall;
  session_.LoadSettings();
  session_.ShowFirstPicture();
}

int WebShell::Wake(std::uint32_t wall) {
  SetWall(wall);
  session_.Wake();
  return armed_;
}

int WebShell::Poke() {
  session_.Poke();
  return armed_;
}

int WebShell::Command(MenuItem item, std::uint32_t wall) {
  SetWall(wall);
  // While the box is open the page keeps every other input away from the game, as a modal box
  // does.
  if (!session_.Command(item)) session_.Poke();
  return armed_;
}

int WebShell::Key(int vk, KeySource hand, bool down, std::uint32_t wall) {
  SetWall(wall);
  if (Closed()) return Poke();
  session_.Key(vk, hand, down);
  return armed_;
}

int WebShell::ReleaseKeys(std::uint32_t wall) {
  SetWall(wall);
  session_.ReleaseKeys();
  return armed_;
}

int WebShell::PanelAt(int x, int y, int& localX, int& localY) const {
  // The panels lie over the well frame: they are looked for first.
  for (int i : {1, 2, 3, 4, 5, 6, 0}) {
    const Surface& s = session_.Panel(i);
    if (x >= s.Left && y >= s.Top && x < s.Left + s.Width() && y < s.Top + s.Height()) {
      localX = x - s.Left;
      localY = y - s.Top;
      return i;
    }
  }
  return -1;
}

int WebShell::Mouse(MouseAction action, int x, int y, std::uint32_t wall) {
  if (Closed()) return Poke();
  int lx = 0;
  int ly = 0;
  int panel = PanelAt(x, y, lx, ly);
  // A panel that took a press keeps the mouse until the release, as a captured window would.
  if (action != MouseAction::Down && pressedPanel_ >= 0) {
    panel = pressedPanel_;
    const Surface& s = session_.Panel(panel);
    lx = x - s.Left;
    ly = y - s.Top;
  }
  if (action == MouseAction::Down) pressedPanel_ = panel;
  if (action == MouseAction::Up) pressedPanel_ = -1;
  // A move only changes the tool tips, never the game: recordings leave it out.
  if (panel < 0 || action == MouseAction::Move) return Poke();
  return PanelMouse(action, panel, lx, ly, wall);
}

int WebShell::PanelMouse(MouseAction action, int panel, int lx, int ly, std::uint32_t wall) {
  SetWall(wall);
  session_.PanelMouse(action, panel, lx, ly);
  return armed_;
}

std::string WebShell::ToolTipAt(int x, int y) const {
  int lx = 0;
  int ly = 0;
  const int panel = PanelAt(x, y, lx, ly);
  return panel >= 0 ? session_.ToolTip(panel, lx) : std::string();
}

int WebShell::HiddenKey(std::uint32_t wall) {
  if (!VersionOpen()) return -1;
  SetWall(wall);
  session_.HiddenKey();
  return armed_;
}

int WebShell::CloseVersion(std::uint32_t wall) {
  if (!VersionOpen()) return -1;
  SetWall(wall);
  session_.CloseVersion();
  return armed_;
}

void WebShell::Close(std::uint32_t wall) {
  SetWall(wall);
  session_.Close();
}

PixelRect WebShell::TakeRefreshed() {
  return std::exchange(refreshed_, PixelRect{});
}

LocalTime WebShell::LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

// A synchronous sound holds the game for its length on the game clock, heard or not; the page
// itself never waits for it.
void WebShell::PlaySound(Sound sound, SoundMode) {
  if (audible) page::PlaySound(static_cast<int>(sound));
}

std::uint32_t WebShell::SoundLength(Sound sound) {
  return lengthMs[static_cast<std::size_t>(sound)];
}

void WebShell::ShowRect(int x, int y, int w, int h) {
  refreshed_ = Union(refreshed_, {x, y, w, h});
}

void WebShell::MenuChanged(MenuItem item) {
  page::MenuChanged(static_cast<int>(item));
}

// A game's end made a new best score or entered the table: the page keeps the text at once.
void WebShell::SettingsSaved(bool) {
  page::SaveSettings();
}

// The game's quit command; a watched file that closes the window only ends the replay.
void WebShell::CloseRequested() {
  if (!session_.Watching()) page::CloseRequested();
}

}  // namespace mv
