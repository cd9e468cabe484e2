#include "shell/files/shell_options.h"

#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <filesystem>

#include "shell/files/file_log.h"
#include "shell/files/reachable_path.h"
#include "shell/files/settings_file.h"

namespace mv {

QString InstalledDataDir(const QString& appDir) {
  // The folder above as the file system has it: a program folder reached through a descriptor
  // has no parent in its text.
  const QString prefix = QFileInfo(appDir + QStringLiteral("/..")).canonicalFilePath();
  return QDir::cleanPath((prefix.isEmpty() ? appDir + QStringLiteral("/..") : prefix) +
                         QStringLiteral("/share/morvandelsik"));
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

// The program's folder from the link the system keeps to the running program, byte for byte.
QString ProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return QCoreApplication::applicationDirPath();
  return ReachablePath(QByteArray::fromStdString(program.parent_path().native()));
}

}  // namespace

ShellOptions ShellOptions::ForProgram() {
  TakeHomeFromUserDatabase();
  const ShellOptions o = ForProgramIn(
      ProgramFolder(), QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
  for (const std::string& folder : o.soundFolders)
    qCInfo(lcFiles, "sound folder: %s", folder.c_str());
  qCInfo(lcFiles, "settings file: %s", qPrintable(LocateSettings(o.appDir, o.configDir).writePath));
  return o;
}

}  // namespace mv
