#include "web/web_platform.h"

#include <algorithm>

#include "web/page.h"
#include "web/rect_union.h"

namespace mv {

// A synchronous sound holds the game for its length on the game clock, heard or not; the page
// itself never waits for it.
void WebPlatform::PlaySound(Sound sound, SoundMode mode) {
  if (audible) page::PlaySound(static_cast<int>(sound));
  if (mode != SoundMode::Sync) return;
  const std::uint32_t hold = lengthMs[static_cast<std::size_t>(sound)];
  AdvanceTo(now_ + hold);
  if (onHold) onHold(sound, hold);
}

void WebPlatform::SoundRequested(Sound sound, SoundMode mode) {
  if (onSound) onSound(sound, mode);
}

void WebPlatform::Refresh(int x, int y, int w, int h) {
  refreshed_ = Union(refreshed_, {x, y, w, h});
}

PixelRect WebPlatform::TakeRefreshed() {
  return std::exchange(refreshed_, PixelRect{});
}

void WebPlatform::MenuChanged(MenuItem item) {
  page::MenuChanged(static_cast<int>(item));
}

void WebPlatform::Unload() {
  page::CloseRequested();
}

void WebPlatform::GameEnded() {
  if (onGameEnded) onGameEnded();
}

void WebPlatform::AdvanceTo(std::uint32_t t) {
  if (static_cast<std::int32_t>(t - now_) > 0) now_ = t;
}

}  // namespace mv
