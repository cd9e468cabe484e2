// The game in a web page: the page's side of the session (its wall clock, its one timer, its
// sounds, the rectangles it draws, its menus and its storage) and the window's own entry points as
// the page calls them. Every entry takes the wall time of the page and returns how long the page
// may sleep before it calls Wake (-1: nothing is due).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/session.h"
#include "view/surface.h"
#include "web/artwork.h"
#include "web/page_store.h"

namespace mv {

class WebShell final : public FrontEnd {
 public:
  explicit WebShell(const Artwork& artwork);

  // The page has loaded: the settings the store holds, then the first picture.
  void Load(std::uint32_t wall);

  int Wake(std::uint32_t wall);
  // Runs what is due now and returns the sleep.
  int Poke();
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
  static constexpr int kHiddenKey = Session::kHiddenKey;
  bool VersionOpen() const { return session_.VersionOpen(); }
  int HiddenKey(std::uint32_t wall);
  int CloseVersion(std::uint32_t wall);
  // The page goes away, as the window closes: a running game stops without its end.
  void Close(std::uint32_t wall);
  bool Closed() const { return session_.Closed(); }

  // The page's wall clock at an entry that hands the game nothing.
  void SetWall(std::uint32_t wall) { wall_ = wall; }

  Session& session() { return session_; }
  const Session& session() const { return session_; }

  // How long each synchronous sound holds the game, from the page's decoded sounds.
  std::array<std::uint32_t, kSounds> lengthMs{};
  // Whether the page plays what the game asks for (a replay on the virtual clock plays nothing).
  bool audible = true;
  // The settings text as the page keeps it.
  PageStore store;

  // The union of the client picture's rectangles refreshed since the page last drew.
  PixelRect TakeRefreshed();

 private:
  // Which panel holds the point, and the point within it; -1 for none.
  int PanelAt(int x, int y, int& localX, int& localY) const;

  // The page's side of the session.
  std::uint32_t WallClock() override { return wall_; }
  void ArmWakeup(int ms) override { armed_ = ms; }
  LocalTime LocalNow() override;
  void PlaySound(Sound sound, SoundMode mode) override;
  std::uint32_t SoundLength(Sound sound) override;
  void ShowRect(int x, int y, int w, int h) override;
  void MenuChanged(MenuItem item) override;
  SettingsStore& Store() override { return store; }
  void SettingsSaved(bool ok) override;
  void CloseRequested() override;

  Session session_{*this};
  std::uint32_t wall_ = 0;
  int armed_ = -1;
  PixelRect refreshed_;
  int pressedPanel_ = -1;
};

}  // namespace mv
