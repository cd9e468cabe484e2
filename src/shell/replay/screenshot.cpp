/*
 * Makes a main window from the program's options without sound folders, encodes its client picture
 * as PNG in memory and saves it atomically; returns 0, or 1 after saying why.
 */
#include "shell/replay/screenshot.h"

#include <QBuffer>

#include "shell/files/atomic_save.h"
#include "shell/language/translations.h"
#include "shell/window/main_window.h"

namespace mv {

int SaveStartupPicture(const QString& file) {
  ShellOptions options = ShellOptions::ForProgram();
  options.soundFolders.clear();  // a picture needs no sound device
  MainWindow window(options);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // Set beforehand because && skips SaveAtomically when encoding fails, and then nothing else
  // fills the error.
  QString error = Message(QT_TRANSLATE_NOOP("Messages", "cannot encode the picture"));
  if (window.ClientPicture().save(&buffer, "PNG") && SaveAtomically(file, png, {}, &error))
    return 0;
  Complain(Message(QT_TRANSLATE_NOOP("Messages", "cannot write %1: %2")).arg(file, error));
  return 1;
}

}  // namespace mv
