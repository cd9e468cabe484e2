// Everything the page holds of the game between its calls: the artwork, the player's game with its
// recording, settings and table of best games, a replay being watched, and the client picture in
// the page's pixel format.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/replay_file.h"
#include "game/state_dump.h"
#include "view/shown_picture.h"
#include "web/artwork.h"
#include "web/touch_steer.h"
#include "web/web_replay.h"
#include "web/web_shell.h"

namespace mv {

class WebSession {
 public:
  Artwork artwork;

  void SetSoundLength(int sound, std::uint32_t ms);
  // A new game for the player: the settings text the page keeps, a fresh seed for the recording.
  void Start(std::uint32_t wall, const std::string& kept, std::uint32_t seed);
  // A replay to watch in place of the player's game: nothing is kept of it in the settings. False
  // with the error's line when the text is no replay.
  bool Watch(const std::string& text, std::uint32_t wall, ReplayError& error);

  WebShell& Shell() { return *shell_; }
  TouchSteer& Touch() { return *touch_; }
  WebReplay* Replay() { return replay_.get(); }
  bool HasShell() const { return shell_ != nullptr; }

  // The state of the player's game now, with every sound it asked for; the recording gets a dump
  // of that name at this moment, so that playing it back elsewhere can be compared.
  std::string DumpNow(std::uint32_t wall, const std::string& name);
  // The game's recording as a replay file.
  std::string RecordingText() const;
  // The settings text to keep now: the one the page's storage holds with the game's values, and
  // the table of best games once a game entered it, put in.
  const std::string& SettingsNow(const std::string& kept);
  // One "score,date time,level" line a rank.
  std::string BestGamesText() const;

  // The rectangle of the client picture whose pixels changed since the last call, converted to
  // RGBA in Rgba(); empty when nothing changed.
  PixelRect TakeFrame();
  const std::vector<std::uint8_t>& Rgba() const { return rgba_; }

 private:
  void MakeShell(std::uint32_t wall, const std::string& kept);

  std::unique_ptr<WebShell> shell_;
  std::unique_ptr<TouchSteer> touch_;
  std::unique_ptr<WebReplay> replay_;
  std::array<std::uint32_t, kSounds> soundLengths_{};
  std::vector<std::uint8_t> rgba_;
  ShownPicture shown_{0, 0};
  bool wholeFrame_ = true;
};

}  // namespace mv
