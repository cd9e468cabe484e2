#include "shell/files/reachable_path.h"

#include <fcntl.h>

#include <QFile>
#include <cstdlib>
#include <map>

namespace mv {

namespace {

bool SurvivesAsText(const QByteArray& bytes, QString& text) {
  text = QFile::decodeName(bytes);
  return QFile::encodeName(text) == bytes;
}

// The bytes each path through a descriptor was made from.
std::map<QString, QByteArray>& Named() {
  static std::map<QString, QByteArray> named;
  return named;
}

QString Remember(const QString& path, const QByteArray& bytes) {
  if (IsReachedByDescriptor(path)) Named().emplace(path, bytes);
  return path;
}

}  // namespace

QString ReachablePath(const QByteArray& bytes) {
  QString text;
  if (SurvivesAsText(bytes, text)) return text;
  // A last part that survives is reached through its folder, so that what is not there yet can
  // be made and what is there can be replaced (a save renames a new file over the old one).
  const qsizetype slash = bytes.lastIndexOf('/');
  QString name;
  if (slash >= 0 && SurvivesAsText(bytes.mid(slash + 1), name) && !name.isEmpty()) {
    const QString folder = ReachablePath(slash == 0 ? QByteArray("/") : bytes.left(slash));
    if (IsReachedByDescriptor(folder)) return Remember(folder + QLatin1Char('/') + name, bytes);
  }
  // Otherwise only what exists is reached, by a descriptor that neither reads nor writes: it
  // only names. A FIFO cannot hold this open either.
  const int fd = open(bytes.constData(), O_PATH | O_CLOEXEC);
  return fd < 0 ? text : Remember(QStringLiteral("/proc/self/fd/%1").arg(fd), bytes);
}

QByteArray PathBytes(const QString& path) {
  const auto named = Named().find(path);
  return named == Named().end() ? QFile::encodeName(path) : named->second;
}

QString ShownPath(const QString& path) {
  const auto named = Named().find(path);
  return named == Named().end() ? path : QString::fromUtf8(named->second);
}

bool IsReachedByDescriptor(const QString& path) {
  return path.startsWith(QLatin1String("/proc/self/fd/"));
}

QString CanonicalReachablePath(const QString& path) {
  char* resolved = realpath(QFile::encodeName(path).constData(), nullptr);
  if (!resolved) return {};
  const QString reachable = ReachablePath(QByteArray(resolved));
  std::free(resolved);
  return reachable;
}

}  // namespace mv
