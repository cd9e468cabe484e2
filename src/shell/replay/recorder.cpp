#include "shell/replay/recorder.h"

#include <QRandomGenerator>
#include <cstdio>

#include "shell/files/settings.h"

namespace mv {

Recorder::Recorder(MainWindow& window, QString path) : window_(window), path_(std::move(path)) {
  replay_.seed = QRandomGenerator::global()->generate();
  window_.game().FixedSeed = replay_.seed;
  window_.onInput = [this](const ReplayEvent& e) { Record(e); };
  // The settings the game starts with and the lengths of its synchronous sounds are the
  // recording machine's own; playback takes them from the file.
  const Game& game = window_.game();
  replay_.sound = game.MenuIsChecked(MenuItem::SE);
  replay_.best = game.HighScoreValue();
  window_.onHold = [this](Sound sound, std::uint32_t ms) { replay_.holds[sound] = ms; };
}

void Recorder::Record(ReplayEvent event) {
  // The window hands the input over once the game clock stands at the moment it is handled.
  const std::uint32_t tick = window_.platform().Tick();
  // Before the first input nothing runs, so there is nothing to skip.
  if (!started_ && event.kind == ReplayEvent::Kind::Skip) return;
  if (!started_) {
    started_ = true;
    replay_.tick0 = tick;
  }
  event.time = tick - replay_.tick0;
  replay_.events.push_back(event);
  if (event.kind == ReplayEvent::Kind::End) Save();
}

bool Recorder::Save() {
  QString error;
  ok_ = SaveAtomically(path_, QByteArray::fromStdString(FormatReplay(replay_)), {}, &error);
  if (!ok_)
    std::fprintf(stderr, "morvandelsik: cannot write %s: %s\n", qPrintable(path_),
                 qPrintable(error));
  return ok_;
}

}  // namespace mv
