#include "shell/files/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <string>

#include "shell/files/file_log.h"
#include "shell/files/reachable_path.h"
#include "shell/language/translations.h"

namespace mv {

SingleInstance::SingleInstance(const QString& lockPath) : path_(lockPath) {}

SingleInstance::~SingleInstance() {
  // The file stays: removing it could let a copy that opened it meanwhile lock a file no other
  // copy sees. Closing releases the lock.
  if (fd_ >= 0) close(fd_);
}

int SingleInstance::OpenLockFile() {
  const QByteArray path = QFile::encodeName(path_);
  for (int attempt = 0; attempt < 3; ++attempt) {
    // No link is followed and a FIFO cannot hold the open.
    const int fd =
        open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    struct stat st {};
    if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return fd;
    if (fd >= 0) close(fd);
    // A link, a folder, a FIFO or a device in the lock's place is left over: it is replaced.
    if (unlink(path.constData()) != 0 && rmdir(path.constData()) != 0 && errno != ENOENT) break;
  }
  qCWarning(lcFiles, "%s",
            qPrintable(Message(QT_TRANSLATE_NOOP(
                                   "Messages",
                                   "cannot use the lock file %1; its folder is locked instead"))
                           .arg(path_)));
  return -1;
}

bool SingleInstance::Acquire() {
  fd_ = OpenLockFile();
  // What stands in the lock's place and cannot be replaced (a folder with files in it) must not
  // let two copies share the settings: the folder that holds the lock is locked instead.
  const bool folderLocked = fd_ < 0;
  if (folderLocked)
    fd_ = open(QFile::encodeName(QFileInfo(path_).absolutePath()).constData(),
               O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return true;
  if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    close(fd_);
    fd_ = -1;
    return !held;
  }
  if (folderLocked) return true;
  // For people and tools that look: the process id of the copy that holds the lock.
  const std::string pid = std::to_string(getpid()) + "\n";
  if (ftruncate(fd_, 0) != 0 || write(fd_, pid.data(), pid.size()) < 0)
    qCWarning(
        lcFiles, "%s",
        qPrintable(
            Message(QT_TRANSLATE_NOOP("Messages", "cannot write the lock file %1")).arg(path_)));
  return true;
}

QString SingleInstance::LockPathFor(const QString& settingsPath) {
  QFileInfo file(settingsPath);
  // A link's target is the file that is saved, so its lock stands beside it.
  for (int hops = 0; hops < 40 && file.isSymLink(); ++hops) file = QFileInfo(file.symLinkTarget());
  const QString folder = file.absolutePath();
  QDir().mkpath(folder);
  const QString canonical = CanonicalReachablePath(folder);
  return QDir(canonical.isEmpty() ? folder : canonical)
      .filePath(QStringLiteral(".%1.lock").arg(file.fileName()));
}

}  // namespace mv
