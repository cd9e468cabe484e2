#include "shell/start/shell_options.h"

#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "shell/files/file_log.h"
#include "shell/files/settings.h"

namespace mv {

QString InstalledDataDir(const QString& appDir) {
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

namespace {

// Without HOME the toolkit would take the root of the file system for the home folder; the user
// database knows the real one, as the C library's own tools find it.
void TakeHomeFromUserDatabase() {
  if (!qEnvironmentVariableIsEmpty("HOME")) return;
  const passwd* user = getpwuid(getuid());
  if (user && user->pw_dir && *user->pw_dir) qputenv("HOME", user->pw_dir);
}

}  // namespace

ShellOptions ShellOptions::ForProgram() {
  TakeHomeFromUserDatabase();
  const ShellOptions o =
      ForProgramIn(QCoreApplication::applicationDirPath(),
                   QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
  for (const std::string& folder : o.soundFolders)
    qCInfo(lcFiles, "sound folder: %s", folder.c_str());
  qCInfo(lcFiles, "settings file: %s", qPrintable(LocateSettings(o.appDir, o.configDir).writePath));
  return o;
}

}  // namespace mv
