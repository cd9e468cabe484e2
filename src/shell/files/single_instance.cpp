#include "shell/files/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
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

// Every user who may write the settings may lock them, and a lock file only ever holds a
// process id: it is readable by all, whatever the umask.
constexpr mode_t kLockMode = 0644;

int SingleInstance::OpenLockFile() {
  const QByteArray path = QFile::encodeName(path_);
  for (int attempt = 0; attempt < 3; ++attempt) {
    // No link is followed and a FIFO cannot hold the open.
    const int flags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = open(path.constData(), O_RDWR | flags, kLockMode);
    // Another user's lock file is locked through reading it.
    if (fd < 0 && errno == EACCES) fd = open(path.constData(), O_RDONLY | flags, kLockMode);
    struct stat st {};
    if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
      if (st.st_uid == geteuid() && (st.st_mode & kLockMode) != kLockMode)
        fchmod(fd, st.st_mode | kLockMode);
      return fd;
    }
    if (fd >= 0) close(fd);
    // A regular file in the lock's place may be another copy's lock, held right now: it stays.
    if (fd < 0 && lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode)) {
      unusable_ = true;
      qCWarning(lcFiles, "%s",
                qPrintable(Message(QT_TRANSLATE_NOOP("Messages",
                                                     "cannot open the lock file %1: %2; the "
                                                     "settings are not saved in this run"))
                               .arg(path_, QString::fromLocal8Bit(std::strerror(errno)))));
      return -1;
    }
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
  if (unusable_) return true;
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
  // For people and tools that look: the process id of the copy that holds the lock, written by
  // a copy that may write the file.
  if ((fcntl(fd_, F_GETFL) & O_ACCMODE) != O_RDWR) return true;
  const std::string pid = std::to_string(getpid()) + "\n";
  if (ftruncate(fd_, 0) != 0 || write(fd_, pid.data(), pid.size()) < 0)
    qCWarning(
        lcFiles, "%s",
        qPrintable(
            Message(QT_TRANSLATE_NOOP("Messages", "cannot write the lock file %1")).arg(path_)));
  return true;
}

namespace {

// The file a save of the settings replaces: a link's target, so its lock stands beside it.
QFileInfo SavedFile(const QString& settingsPath) {
  QFileInfo file(settingsPath);
  for (int hops = 0; hops < 40 && file.isSymLink(); ++hops) file = QFileInfo(file.symLinkTarget());
  return file;
}

}  // namespace

QString SingleInstance::LockPathBeside(const QString& settingsPath) {
  const QFileInfo file = SavedFile(settingsPath);
  const QString folder = file.absolutePath();
  const QString canonical = CanonicalReachablePath(folder);
  return QDir(canonical.isEmpty() ? folder : canonical)
      .filePath(QStringLiteral(".%1.lock").arg(file.fileName()));
}

QString SingleInstance::LockPathFor(const QString& settingsPath) {
  QDir().mkpath(SavedFile(settingsPath).absolutePath());
  return LockPathBeside(settingsPath);
}

}  // namespace mv
