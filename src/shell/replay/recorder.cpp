#include "shell/replay/recorder.h"

#include <QRandomGenerator>

#include "shell/files/atomic_save.h"
#include "shell/start/translations.h"

namespace mv {

Recorder::Recorder(MainWindow& window, QString path)
    : window_(window),
      path_(std::move(path)),
      recording_(window.game(), QRandomGenerator::global()->generate()) {
  // The window hands an input over once the game clock stands at the moment it is handled.
  window_.onInput = [this](const ReplayEvent& e) {
    if (recording_.Record(e, window_.platform().Tick())) Save();
  };
  window_.onHold = [this](Sound sound, std::uint32_t ms) { recording_.Hold(sound, ms); };
}

bool Recorder::Save() {
  QString error;
  ok_ = SaveAtomically(path_, QByteArray::fromStdString(FormatReplay(Recording())), {}, &error);
  if (!ok_)
    Complain(Message(QT_TRANSLATE_NOOP("Messages", "cannot write %1: %2")).arg(path_, error));
  return ok_;
}

}  // namespace mv
