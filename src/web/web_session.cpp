#include "web/web_session.h"

#include <algorithm>
#include <sstream>

#include "web/page.h"
#include "web/rect_union.h"
#include "web/web_settings.h"

namespace mv {

void WebSession::SetSoundLength(int sound, std::uint32_t ms) {
  if (sound < 0 || sound >= kSounds) return;
  soundLengths_[static_cast<std::size_t>(sound)] = ms;
  if (shell_) shell_->platform().lengthMs = soundLengths_;
}

void WebSession::MakeShell(std::uint32_t wall, const std::string& settings) {
  replay_.reset();
  touch_.reset();
  shell_ = std::make_unique<WebShell>(artwork);
  touch_ = std::make_unique<TouchSteer>(*shell_);
  shell_->platform().lengthMs = soundLengths_;
  settings_ = settings;
  const SettingValues values = ReadSettingValues(settings_);
  shell_->Load(wall, values.seFlag, values.highScore);
  savedHighScore_ = shell_->game().HighScore;
  wholeFrame_ = true;
}

void WebSession::Start(std::uint32_t wall, const std::string& settings, std::uint32_t seed) {
  MakeShell(wall, settings);
  Game& game = shell_->game();
  recording_ = {};
  recordingStarted_ = false;
  recording_.seed = seed;
  game.FixedSeed = seed;
  // The settings the game starts with and the lengths of its synchronous sounds are this page's
  // own; playback takes them from the file.
  recording_.sound = game.MenuIsChecked(MenuItem::SE);
  recording_.best = game.HighScoreValue();
  shell_->platform().onHold = [this](Sound sound, std::uint32_t ms) {
    recording_.holds[sound] = ms;
  };
  shell_->onInput = [this](const ReplayEvent& e) { Record(e); };
  sounds_.clear();
  shell_->platform().onSound = [this](Sound sound, SoundMode mode) {
    if (sounds_.size() < kMaxReplayEvents)
      sounds_.push_back({shell_->platform().Tick(), sound, mode});
  };
  shell_->platform().onGameEnded = [this] { GameEnded(); };
}

void WebSession::Record(ReplayEvent event) {
  // The shell hands the input over once the game clock stands at the moment it is handled.
  const std::uint32_t tick = shell_->platform().Tick();
  // Before the first input nothing runs, so there is nothing to skip.
  if (!recordingStarted_ && event.kind == ReplayEvent::Kind::Skip) return;
  if (!recordingStarted_) {
    recordingStarted_ = true;
    recording_.tick0 = tick;
  }
  event.time = tick - recording_.tick0;
  if (recording_.events.size() < kMaxReplayEvents) recording_.events.push_back(event);
}

// Every game's end may enter the table of best games or make a new best score: the settings text
// is kept at once, so that neither is lost with the page.
void WebSession::GameEnded() {
  const Game& game = shell_->game();
  if (game.HighScore == savedHighScore_) return;
  savedHighScore_ = game.HighScore;
  page::SaveSettings();
}

std::string WebSession::DumpNow(std::uint32_t wall, const std::string& name) {
  shell_->loop().BeforeEvent(wall);
  ReplayEvent e;
  e.kind = ReplayEvent::Kind::Dump;
  e.file = name;
  Record(e);
  return DumpState(shell_->game(), sounds_);
}

const std::string& WebSession::SettingsNow(const std::string& kept) {
  // Lines the page's storage holds that the game does not write stay as they are.
  if (!kept.empty()) settings_ = kept;
  // A replay being watched is not the player's game and changes nothing kept.
  if (shell_ && !replay_) UpdateSettings(settings_, shell_->game());
  return settings_;
}

std::string WebSession::BestGamesText() const {
  return {};
}

bool WebSession::Watch(const std::string& text, std::uint32_t wall, ReplayError& error) {
  std::istringstream in(text);
  std::optional<mv::Replay> replay = ParseReplay(in, error);
  if (!replay) return false;
  MakeShell(wall, settings_);
  shell_->platform().audible = false;
  replay_ = std::make_unique<WebReplay>(*shell_, std::move(*replay));
  return true;
}

// Only the pixels that differ from what the page shows are drawn again: the game refreshes whole
// panels while a few of their pixels change, and every drawing of the canvas costs the browser a
// composition of the page.
PixelRect WebSession::TakeFrame() {
  if (!shell_) return {};
  const Surface& client = shell_->game().Client;
  PixelRect area = shell_->platform().TakeRefreshed();
  if (std::exchange(wholeFrame_, false)) {
    area = {0, 0, client.Width(), client.Height()};
    shown_ = ShownPicture(client.Width(), client.Height());
  }
  if (area.Empty()) return {};
  PixelRect r;
  for (const PixelRect& band : shown_.Changes(client, area)) r = Union(r, band);
  shown_.Record(client, area);
  rgba_.resize(static_cast<std::size_t>(client.Width() * client.Height()) * 4);
  const std::vector<Pixel>& px = client.Pixels();
  for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, client.Height()); ++y)
    for (int x = std::max(r.x, 0); x < std::min(r.x + r.w, client.Width()); ++x) {
      const auto i = static_cast<std::size_t>(y * client.Width() + x);
      const Pixel p = px[i];
      rgba_[4 * i] = static_cast<std::uint8_t>(p >> 16);
      rgba_[4 * i + 1] = static_cast<std::uint8_t>(p >> 8);
      rgba_[4 * i + 2] = static_cast<std::uint8_t>(p);
      rgba_[4 * i + 3] = 0xFF;
    }
  return r;
}

}  // namespace mv
