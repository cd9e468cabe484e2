// Only one copy of the game runs at a time, so no two copies ever write the settings file.
//
// The lock is an advisory lock (flock) on a file in the user's runtime folder. The system drops it
// when the copy holding it ends in any way, so only a live copy can hold it: whatever a crash,
// a full disk or a stray hand left in the file's place (nothing, a damaged file, a folder, a link)
// never keeps the game from starting.
#pragma once

#include <QString>

namespace mv {

class SingleInstance {
 public:
  explicit SingleInstance(const QString& lockPath = DefaultLockPath());
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True unless another running copy holds the lock; this copy then holds it for its lifetime.
  // Without a place for the lock the game still runs.
  bool Acquire();
  // The lock file in the user's runtime folder.
  static QString DefaultLockPath();

 private:
  // Opens the lock file, replacing whatever stands in its place that is no regular file.
  int OpenLockFile();

  QString path_;
  int fd_ = -1;
};

}  // namespace mv
