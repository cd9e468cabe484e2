#include "shell/start/window_system.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QtGlobal>
#include <cstdio>

namespace mv {

namespace {

// The folders the toolkit searches for its window systems.
QStringList PlatformFolders(const QString& pluginFolder) {
  QStringList folders{pluginFolder, qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH")};
  for (const QString& path : QCoreApplication::libraryPaths()) folders << path + "/platforms";
  folders.removeAll(QString());
  return folders;
}

// The names of the window systems installed, read from their plugins' metadata without loading
// any of them.
QStringList InstalledPlatforms(const QString& pluginFolder) {
  QStringList names;
  for (const QString& folder : PlatformFolders(pluginFolder))
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
      const QJsonObject meta = QPluginLoader(file.absoluteFilePath()).metaData();
      for (const QJsonValue key : meta.value("MetaData").toObject().value("Keys").toArray())
        names << key.toString();
    }
  return names;
}

}  // namespace

bool IsInstalledPlatform(const QString& platform, const QString& pluginFolder) {
  const QStringList names = InstalledPlatforms(pluginFolder);
  // A toolkit whose plugins are built in lists none: it decides for itself.
  return names.isEmpty() || names.contains(platform.section(':', 0, 0), Qt::CaseInsensitive);
}

bool PrepareWindowSystem(const CommandLine& line) {
  if (line.platformNamed || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
  if (line.Headless()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
  }
  if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    return true;
  std::fputs("morvandelsik: no display to open the window on (DISPLAY is not set); "
             "--play FILE --fast and --screenshot FILE need none\n",
             stderr);
  return false;
}

}  // namespace mv
