#include "shell/files/reachable_path.h"

#include <fcntl.h>

#include <QFile>
#include <cstdlib>

namespace mv {

QString ReachablePath(const QByteArray& bytes) {
  const QString text = QFile::decodeName(bytes);
  if (QFile::encodeName(text) == bytes) return text;
  // Neither read nor written through: only named. A FIFO cannot hold this open either.
  const int fd = open(bytes.constData(), O_PATH | O_CLOEXEC);
  return fd < 0 ? text : QStringLiteral("/proc/self/fd/%1").arg(fd);
}

QString CanonicalReachablePath(const QString& path) {
  char* resolved = realpath(QFile::encodeName(path).constData(), nullptr);
  if (!resolved) return {};
  const QString reachable = ReachablePath(QByteArray(resolved));
  std::free(resolved);
  return reachable;
}

}  // namespace mv
