#include "web/web_session.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "web/page.h"
#include "web/rect_union.h"

namespace mv {

void WebSession::SetSoundLength(int sound, std::uint32_t ms) {
  if (sound < 0 || sound >= kSounds) return;
  soundLengths_[static_cast<std::size_t>(sound)] = ms;
  if (shell_) shell_->lengthMs = soundLengths_;
}

// The page's Load, as the desktop window's: the settings, the sound switch, the table of best
// games, then the start-up picture.
void WebSession::MakeShell(std::uint32_t wall, const std::string& kept) {
  replay_.reset();
  touch_.reset();
  shell_ = std::make_unique<WebShell>(artwork);
  touch_ = std::make_unique<TouchSteer>(*shell_);
  shell_->lengthMs = soundLengths_;
  shell_->store.kept = kept;
  shell_->Load(wall);
  wholeFrame_ = true;
}

void WebSession::Start(std::uint32_t wall, const std::string& kept, std::uint32_t seed) {
  MakeShell(wall, kept);
  shell_->session().Record(seed);
}

std::string WebSession::RecordingText() const {
  const mv::Replay* recorded = shell_ ? shell_->session().Recorded() : nullptr;
  return recorded ? FormatReplay(*recorded) : std::string();
}

std::string WebSession::BestGamesText() const {
  std::string text;
  if (!shell_) return text;
  for (const BestGame& game : shell_->session().Best().Games())
    text += BestGames::Format(game) + "\n";
  return text;
}

std::string WebSession::DumpNow(std::uint32_t wall, const std::string& name) {
  shell_->SetWall(wall);
  return shell_->session().DumpNow(name);
}

const std::string& WebSession::SettingsNow(const std::string& kept) {
  static const std::string none;
  if (!shell_) return none;
  // Lines the page's storage holds that the game does not write stay as they are; the session
  // writes nothing of a replay being watched into them.
  shell_->store.kept = kept;
  shell_->session().SaveSettings();
  return shell_->store.kept;
}

bool WebSession::Watch(const std::string& text, std::uint32_t wall, ReplayError& error) {
  std::istringstream in(text);
  std::optional<mv::Replay> replay = ParseReplay(in, error);
  if (!replay) return false;
  MakeShell(wall, shell_ ? shell_->store.kept : std::string());
  shell_->audible = false;
  replay_ = std::make_unique<WebReplay>(*shell_, std::move(*replay));
  return true;
}

// Only the pixels that differ from what the page shows are drawn again: the game refreshes whole
// panels while a few of their pixels change, and every drawing of the canvas costs the browser a
// composition of the page.
PixelRect WebSession::TakeFrame() {
  if (!shell_) return {};
  const Surface& client = shell_->session().ClientPicture();
  PixelRect area = shell_->TakeRefreshed();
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
