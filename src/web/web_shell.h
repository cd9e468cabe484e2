// The game in a web page: the game, its platform and loop, and the window's own entry points (menu
// commands, keys, the mouse over the panels, the version box) as the page calls them. Every entry
// takes the wall time of the page and returns how long the page may sleep before it calls Wake
// (-1: nothing is due).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/game.h"
#include "game/replay_file.h"
#include "web/artwork.h"
#include "web/web_loop.h"
#include "web/web_platform.h"

namespace mv {

class WebShell {
 public:
  explicit WebShell(const Artwork& artwork);

  // The page has loaded, with the settings read into the game: the first picture.
  void Load(std::uint32_t wall);

  int Wake(std::uint32_t wall);
  int Command(MenuItem item, std::uint32_t wall);
  int Key(int vk, KeySource hand, bool down, std::uint32_t wall);
  // The page lost the focus: keys released meanwhile never reach it.
  int ReleaseKeys(std::uint32_t wall);
  // The mouse at a point of the client picture.
  int Mouse(MouseAction action, int x, int y, std::uint32_t wall);
  // The mouse at a point of a panel.
  int PanelMouse(MouseAction action, int panel, int x, int y, std::uint32_t wall);
  std::string ToolTipAt(int x, int y) const;
  // The version box: open, its hidden key (P), closed.
  static constexpr int kHiddenKey = 'P';
  bool VersionOpen() const { return versionOpen_; }
  int HiddenKey(std::uint32_t wall);
  int CloseVersion(std::uint32_t wall);
  // The page goes away, as the window closes: a running game stops without its end.
  void Close(std::uint32_t wall);
  bool Closed() const { return closed_; }

  Game& game() { return game_; }
  WebPlatform& platform() { return platform_; }
  WebLoop& loop() { return loop_; }

  // Every input as a recording holds it, once the game clock stands at its moment.
  std::function<void(const ReplayEvent&)> onInput;
  // A game has just started from between games.
  std::function<void()> onGameStart;

 private:
  // Which panel holds the point, and the point within it; -1 for none.
  int PanelAt(int x, int y, int& localX, int& localY) const;
  void Notify(ReplayEvent::Kind kind, int vk = 0);
  void Notify(const ReplayEvent& e);
  void OpenVersion();

  WebPlatform platform_;
  Game game_;
  WebLoop loop_;
  bool versionOpen_ = false;
  bool frozen_ = false;
  bool closed_ = false;
  int pressedPanel_ = -1;
};

}  // namespace mv
