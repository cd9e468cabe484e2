#include "shell/files/atomic_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "shell/language/translations.h"

namespace mv {

namespace {

QString SystemError(int code) {
  return QString::fromLocal8Bit(std::strerror(code));
}

// The file a link points to, through every link in a chain.
QString LinkTarget(const QString& path) {
  QString target = path;
  for (int hops = 0; hops < 40 && QFileInfo(target).isSymLink(); ++hops) {
    const QString next = QFileInfo(target).symLinkTarget();
    if (next.isEmpty()) break;
    target = next;
  }
  return target;
}

// A regular file may be replaced; a missing one may be made. Nothing else.
bool MayReplace(const QByteArray& path, mode_t& mode, QString& error) {
  struct stat st {};
  if (lstat(path.constData(), &st) != 0) {
    if (errno == ENOENT) return true;
    error = SystemError(errno);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    error =
        Message(S_ISLNK(st.st_mode) ? QT_TRANSLATE_NOOP("Messages", "it is a symbolic link")
                                    : QT_TRANSLATE_NOOP("Messages", "it is not a regular file"));
    return false;
  }
  mode = st.st_mode & 07777;
  return true;
}

bool WriteAll(int fd, const QByteArray& data, QString& error) {
  const char* at = data.constData();
  for (qsizetype left = data.size(); left > 0;) {
    const ssize_t n = write(fd, at, static_cast<size_t>(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = SystemError(n < 0 ? errno : ENOSPC);
      return false;
    }
    at += n;
    left -= n;
  }
  // A full disk may show only here, when the file system commits what it has buffered.
  if (fsync(fd) != 0) {
    error = SystemError(errno);
    return false;
  }
  return true;
}

// New files get the permissions any file of the user gets.
mode_t DefaultMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The name a temporary of the file gets: a dot, the file's name, a dot and the six letters or
// digits mkostemp puts in place of XXXXXX.
QString TemporaryName(const QString& fileName) {
  return QStringLiteral(".%1.XXXXXX").arg(fileName);
}

bool IsTemporaryOf(const QString& name, const QString& fileName) {
  const QString prefix = TemporaryName(fileName).chopped(6);
  if (name.size() != prefix.size() + 6 || !name.startsWith(prefix)) return false;
  for (const QChar c : name.sliced(prefix.size()))
    if (!(c.isDigit() || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  return true;
}

bool Save(const QString& target, const QByteArray& data, const SaveOptions& options, QString& why) {
  const QByteArray file = QFile::encodeName(target);
  mode_t mode = DefaultMode();
  if (!MayReplace(file, mode, why)) return false;
  QByteArray temporary = QFile::encodeName(
      QFileInfo(target).absoluteDir().filePath(TemporaryName(QFileInfo(target).fileName())));
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    why = SystemError(errno);
    return false;
  }
  bool ok = WriteAll(fd, data, why);
  if (ok && fchmod(fd, mode) != 0) {
    why = SystemError(errno);
    ok = false;
  }
  if (close(fd) != 0 && ok) {
    why = SystemError(errno);
    ok = false;
  }
  if (ok && options.mayCommit && !options.mayCommit()) {
    why = Message(QT_TRANSLATE_NOOP("Messages", "the save was called off"));
    ok = false;
  }
  if (ok && rename(temporary.constData(), file.constData()) != 0) {
    why = SystemError(errno);
    ok = false;
  }
  if (!ok) unlink(temporary.constData());
  return ok;
}

}  // namespace

bool SaveAtomically(const QString& path, const QByteArray& data, const SaveOptions& options,
                    QString* error) {
  QString why;
  const bool saved = Save(options.followLink ? LinkTarget(path) : path, data, options, why);
  if (!saved && error) *error = why;
  return saved;
}

void RemoveInterruptedSaves(const QString& path) {
  const QFileInfo target(LinkTarget(path));
  const QDir folder = target.absoluteDir();
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (!IsTemporaryOf(name, target.fileName())) continue;
    const QByteArray file = QFile::encodeName(folder.filePath(name));
    struct stat st {};
    // Only a regular file, as a save leaves it; a link of that name is no temporary of ours.
    if (lstat(file.constData(), &st) == 0 && S_ISREG(st.st_mode)) unlink(file.constData());
  }
}

}  // namespace mv
