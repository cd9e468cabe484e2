// What a front end supplies to the session: only what is its own. The session keeps the game, its
// clock and loop, recordings, replays and the end of a game; a front end brings the wall clock, a
// wake-up it can arm, a way to play a sound, a screen for rectangles of the client picture, menus,
// a place for the settings text, and its own windows and input. The Qt window, the web page and
// the headless runner each implement it; tests fake it.
#pragma once

#include <cstdint>

#include "app/best_games.h"
#include "app/player_options.h"
#include "app/settings_store.h"
#include "app/window_memory.h"
#include "game/platform.h"

namespace mv {

class FrontEnd {
 public:
  // ---- Time -----------------------------------------------------------------------------------
  // Milliseconds of the real clock from any fixed origin, wrapping after 2^32.
  virtual std::uint32_t WallClock() = 0;
  // Call the session's Wake in `ms` milliseconds, replacing any wake-up armed before; a negative
  // `ms` disarms it: nothing is due.
  virtual void ArmWakeup(int ms) = 0;
  // The date and time on the player's clock, for the table of best games.
  virtual LocalTime LocalNow() = 0;

  // ---- Sound ----------------------------------------------------------------------------------
  // Plays a sound the game asks for while the sound switch is on. A synchronous one holds the game
  // for SoundLength on the game clock whatever the front end does; it may wait or not.
  virtual void PlaySound(Sound sound, SoundMode mode) = 0;
  // How long a sound lasts, in milliseconds; 0 when it cannot be played.
  virtual std::uint32_t SoundLength(Sound sound) = 0;

  // ---- Picture and menus ----------------------------------------------------------------------
  // A rectangle of the client picture (Session::ClientPicture) has new contents to show.
  virtual void ShowRect(int x, int y, int w, int h) = 0;
  // The enabled or checked state of a menu item changed (Session::MenuEnabled, MenuChecked).
  virtual void MenuChanged(MenuItem item) = 0;

  // ---- Storage --------------------------------------------------------------------------------
  // Where the player's settings text lives.
  virtual SettingsStore& Store() = 0;
  // What the front end keeps of its own in the settings text: its window, the player's choices.
  virtual WindowMemory Memory() { return {}; }
  virtual PlayerOptions Chosen() { return {}; }
  // The session wrote the settings (a game's end made a new best score or entered the table);
  // `ok` is false when the store refused.
  virtual void SettingsSaved(bool /*ok*/) {}

  // ---- What the game asks of the front end's windows -------------------------------------------
  // The game's quit command: close the window, which then closes the session.
  virtual void CloseRequested() = 0;
  // The version box opened (a menu command) or closed (Session::CloseVersion).
  virtual void VersionBoxOpened() {}
  virtual void VersionBoxClosed() {}
  // A finished game entered the table of best games at this rank (0 is the best).
  virtual void EnteredBestGames(int /*rank*/) {}
  // Every sound the game asks for, heard or not, at the game tick it asks.
  virtual void SoundAsked(Sound /*sound*/, SoundMode /*mode*/) {}
  // Display bits per pixel.
  virtual int ColorDepth() { return 32; }

 protected:
  ~FrontEnd() = default;
};

}  // namespace mv
