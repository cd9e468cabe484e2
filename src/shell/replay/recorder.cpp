/*
 * Starts the window's session recording with a random seed and writes the recording to path_ each
 * time the session reports it complete.
 */
#include "shell/replay/recorder.h"

#include <QRandomGenerator>

#include "shell/files/atomic_save.h"
#include "shell/language/translations.h"

namespace mv {

Recorder::Recorder(MainWindow& window, QString path) : window_(window), path_(std::move(path)) {
  window_.session().Record(QRandomGenerator::global()->generate());
  window_.session().onRecordingComplete = [this](const Replay&) { Save(); };
}

bool Recorder::Save() {
  QString error;
  ok_ = SaveAtomically(path_, QByteArray::fromStdString(FormatReplay(Recording())), {}, &error);
  if (!ok_)
    Complain(Message(QT_TRANSLATE_NOOP("Messages", "cannot write %1: %2")).arg(path_, error));
  return ok_;
}

}  // namespace mv
