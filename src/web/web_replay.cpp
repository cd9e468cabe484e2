/*
 * Starts the replay with this object as its output, stores each shot's client pixels by file name,
 * and caps pacing waits to fit an int.
 */
#include "web/web_replay.h"

#include <algorithm>

namespace mv {

WebReplay::WebReplay(WebShell& shell, Replay replay) : shell_(shell) {
  shell_.session().Watch(std::move(replay), this);
}

void WebReplay::Shot(const ReplayEvent& e) {
  shots_[e.file] = shell_.session().ClientPicture().Pixels();
}

int WebReplay::Pace(std::uint32_t elapsed) {
  const std::int64_t wait = shell_.session().Pace(elapsed);
  return static_cast<int>(std::min<std::int64_t>(wait, 1 << 30));
}

}  // namespace mv
