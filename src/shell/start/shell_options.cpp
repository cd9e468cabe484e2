/*
 * Works out where the program finds its sounds and its settings from the folder of its executable
 * and the user's config folder. An installed program keeps its data in share/morvandelsik one
 * level above its own folder. ForProgram also writes the chosen folders to the files log.
 */
#include "shell/start/shell_options.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "shell/files/file_log.h"
#include "shell/files/settings_file.h"

namespace mv {

QString InstalledDataDir(const QString& appDir) {
  // For a program in /usr/bin this gives /usr/share/morvandelsik, cleanPath taking out the '..'.
  return QDir::cleanPath(appDir + QStringLiteral("/../share/morvandelsik"));
}

bool IsInstalled(const QString& appDir) {
  return QFileInfo(InstalledDataDir(appDir)).isDir();
}

ShellOptions ShellOptions::ForProgramIn(const QString& appDir, const QString& configDir) {
  ShellOptions o;
  o.appDir = appDir;
  o.configDir = configDir;
  // The WAVE folder beside the program wins over the installed one, as for an unpacked program.
  o.soundFolders = {appDir.toStdString(), InstalledDataDir(appDir).toStdString()};
  return o;
}

ShellOptions ShellOptions::ForProgram() {
  const ShellOptions o =
      ForProgramIn(QCoreApplication::applicationDirPath(),
                   QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
  for (const std::string& folder : o.soundFolders)
    qCInfo(lcFiles, "sound folder: %s", folder.c_str());
  qCInfo(lcFiles, "settings file: %s", qPrintable(LocateSettings(o.appDir, o.configDir).writePath));
  return o;
}

}  // namespace mv
