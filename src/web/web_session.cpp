#include "web/web_session.h"

#include <algorithm>
#include <ctime>
#include <sstream>

#include "app/settings.h"
#include "web/page.h"
#include "web/rect_union.h"

namespace mv {

namespace {

LocalTime Now() {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

}  // namespace

void WebSession::SetSoundLength(int sound, std::uint32_t ms) {
  if (sound < 0 || sound >= kSounds) return;
  soundLengths_[static_cast<std::size_t>(sound)] = ms;
  if (shell_) shell_->platform().lengthMs = soundLengths_;
}

// The page's Load, as the desktop window's: the settings, the sound switch, the table of best
// games, then the start-up picture.
void WebSession::MakeShell(std::uint32_t wall, const std::string& kept) {
  replay_.reset();
  touch_.reset();
  recording_.reset();
  shell_ = std::make_unique<WebShell>(artwork);
  touch_ = std::make_unique<TouchSteer>(*shell_);
  shell_->platform().lengthMs = soundLengths_;
  Game& game = shell_->game();
  store_.kept = kept;
  const ProfileFile file = ReadProfile(store_);
  ReadSettings(game, file);
  best_ = BestGames::Read(file);
  ApplySeFlag(game);
  savedHighScore_ = game.HighScore;
  shell_->Load(wall);
  wholeFrame_ = true;
}

void WebSession::Start(std::uint32_t wall, const std::string& kept, std::uint32_t seed) {
  MakeShell(wall, kept);
  recording_ = std::make_unique<Recording>(shell_->game(), seed);
  sounds_.clear();
  WebPlatform& platform = shell_->platform();
  platform.onHold = [this](Sound sound, std::uint32_t ms) { recording_->Hold(sound, ms); };
  platform.onSound = [this](Sound sound, SoundMode mode) {
    if (sounds_.size() < kMaxReplayEvents)
      sounds_.push_back({shell_->platform().Tick(), sound, mode});
  };
  platform.onGameEnded = [this] { GameEnded(); };
  shell_->onInput = [this](const ReplayEvent& e) {
    if (recording_->Result().events.size() < kMaxReplayEvents)
      recording_->Record(e, shell_->platform().Tick());
  };
}

std::string WebSession::RecordingText() const {
  return recording_ ? FormatReplay(recording_->Result()) : std::string();
}

// Every game's end may enter the table of best games; a new best score or table entry is kept at
// once, so that neither is lost with the page.
void WebSession::GameEnded() {
  const bool entered = RecordGame();
  if (!entered && shell_->game().HighScore == savedHighScore_) return;
  savedHighScore_ = shell_->game().HighScore;
  page::SaveSettings();
}

// A game with points enters the table when it is among the ten best.
bool WebSession::RecordGame() {
  const Game& game = shell_->game();
  BestGame entry;
  entry.score = game.Score;
  entry.when = BestGames::When(Now());
  entry.level = game.PowerPeak;
  return best_.Add(entry) >= 0;
}

std::string WebSession::BestGamesText() const {
  std::string text;
  for (const BestGame& game : best_.Games()) text += BestGames::Format(game) + "\n";
  return text;
}

std::string WebSession::DumpNow(std::uint32_t wall, const std::string& name) {
  shell_->loop().BeforeEvent(wall);
  ReplayEvent e;
  e.kind = ReplayEvent::Kind::Dump;
  e.file = name;
  if (shell_->onInput) shell_->onInput(e);
  return DumpState(shell_->game(), sounds_);
}

const std::string& WebSession::SettingsNow(const std::string& kept) {
  // A replay being watched is not the player's game and changes nothing kept.
  if (!shell_ || replay_) return store_.kept;
  // Lines the page's storage holds that the game does not write stay as they are.
  store_.kept = kept;
  WriteSettings(store_, shell_->game(), {}, &best_);
  return store_.kept;
}

bool WebSession::Watch(const std::string& text, std::uint32_t wall, ReplayError& error) {
  std::istringstream in(text);
  std::optional<mv::Replay> replay = ParseReplay(in, error);
  if (!replay) return false;
  MakeShell(wall, store_.kept);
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
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) {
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
