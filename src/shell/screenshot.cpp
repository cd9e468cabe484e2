/*
 * Builds the main window with the program's folders but no sound folders, saves its picture as a
 * PNG, and returns 0, or 1 after a message.
 */
#include "shell/screenshot.h"

#include <cstdio>

#include "shell/main_window.h"

namespace mv {

int SaveStartupPicture(const QString& file) {
  ShellOptions options = ShellOptions::ForProgram();
  options.soundFolders.clear();  // a picture needs no sound device
  MainWindow window(options);
  if (window.ClientPicture().save(file, "PNG")) return 0;
  std::fprintf(stderr, "morvandelsik: cannot write %s\n", qPrintable(file));
  return 1;
}

}  // namespace mv
