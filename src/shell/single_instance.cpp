#include "shell/single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace mv {

SingleInstance::SingleInstance(const QString& lockPath) : lock_(lockPath) {
  // A lock is stale only when the copy that holds it is gone, never because it is old: a game may
  // stay open for days.
  lock_.setStaleLockTime(0);
}

bool SingleInstance::Acquire() {
  if (lock_.tryLock(0)) return true;
  // Without a place for the lock the game still runs; only a lock held by another copy stops it.
  return lock_.error() != QLockFile::LockFailedError;
}

QString SingleInstance::DefaultLockPath() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  return QDir(dir).filePath(QStringLiteral("morvandelsik.lock"));
}

}  // namespace mv
