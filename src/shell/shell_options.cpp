#include "shell/shell_options.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace mv {

ShellOptions ShellOptions::ForProgram() {
  ShellOptions o;
  o.appDir = QCoreApplication::applicationDirPath();
  o.configDir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  // The WAVE folder beside the program wins over the installed one, as for an unpacked program.
  o.soundFolders = {o.appDir.toStdString(), MORVANDELSIK_DATA_DIR};
  return o;
}

}  // namespace mv
