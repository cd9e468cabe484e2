#include "shell/replay/recorder.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>

#include "shell/files/atomic_save.h"
#include "shell/files/reachable_path.h"
#include "shell/language/translations.h"

namespace mv {

Recorder::Recorder(MainWindow& window, QString path) : window_(window), path_(std::move(path)) {
  window_.session().Record(QRandomGenerator::global()->generate());
  window_.session().onRecordingComplete = [this](const Replay&) { Save(); };
  chooseFile = [](const QString& failed) {
    return QFileDialog::getSaveFileName(
        nullptr, Message(QT_TRANSLATE_NOOP("Messages", "Save the recording")), failed);
  };
}

bool Recorder::Save() {
  QString error;
  ok_ = SaveAtomically(path_, QByteArray::fromStdString(FormatReplay(Recording())), {}, &error);
  if (!ok_) {
    error_ =
        Message(QT_TRANSLATE_NOOP("Messages", "cannot write %1: %2")).arg(ShownPath(path_), error);
    Complain(error_);
  }
  return ok_;
}

void Recorder::OfferToSaveElsewhere() {
  while (!ok_) {
    QMessageBox box(
        QMessageBox::Warning, QApplication::applicationName(),
        Message(QT_TRANSLATE_NOOP("Messages", "The game could not be recorded: %1.")).arg(error_));
    QPushButton* elsewhere = box.addButton(
        Message(QT_TRANSLATE_NOOP("Messages", "Save Elsewhere...")), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Discard);
    box.setDefaultButton(elsewhere);
    box.exec();
    if (box.clickedButton() != elsewhere) return;
    const QString chosen = chooseFile(path_);
    if (chosen.isEmpty()) continue;
    path_ = chosen;
    Save();
  }
}

}  // namespace mv
