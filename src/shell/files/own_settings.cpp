#include "shell/files/own_settings.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <set>

#include "shell/files/reachable_path.h"
#include "shell/files/single_instance.h"

namespace mv {

namespace {

// What a path names: the file there (a link itself when lstat is asked), or the name it would be
// made under.
QString Identity(const QString& path, bool followLink) {
  const QByteArray bytes = PathBytes(path);
  struct stat st {};
  if ((followLink ? stat(bytes.constData(), &st) : lstat(bytes.constData(), &st)) == 0)
    return QStringLiteral("inode %1:%2").arg(st.st_dev).arg(st.st_ino);
  const QFileInfo info(path);
  const QString folder = CanonicalReachablePath(info.absolutePath());
  return QStringLiteral("name %1/%2")
      .arg(folder.isEmpty() ? QDir::cleanPath(info.absolutePath()) : folder, info.fileName());
}

}  // namespace

bool IsPlayersSettings(const QString& path, const SettingsPlace& place) {
  std::set<QString> own;
  for (const QString& settings : {place.readPath, place.writePath}) {
    if (settings.isEmpty()) continue;
    own.insert(Identity(settings, false));
    own.insert(Identity(settings, true));
    own.insert(Identity(SingleInstance::LockPathBeside(settings), false));
  }
  return own.contains(Identity(path, false));
}

}  // namespace mv
