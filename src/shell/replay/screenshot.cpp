#include "shell/replay/screenshot.h"

#include <QBuffer>
#include <cstdio>

#include "shell/files/atomic_save.h"
#include "shell/window/main_window.h"

namespace mv {

int SaveStartupPicture(const QString& file) {
  ShellOptions options = ShellOptions::ForProgram();
  options.soundFolders.clear();  // a picture needs no sound device
  MainWindow window(options);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QString error = QStringLiteral("cannot encode the picture");
  if (window.ClientPicture().save(&buffer, "PNG") && SaveAtomically(file, png, {}, &error))
    return 0;
  std::fprintf(stderr, "morvandelsik: cannot write %s: %s\n", qPrintable(file), qPrintable(error));
  return 1;
}

}  // namespace mv
