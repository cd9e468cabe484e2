// Only one copy of the game runs at a time, so no two copies ever write the settings file.
//
// The lock is an advisory lock (flock) on a file beside the settings file it protects, so that
// every copy that would write that file meets it, whatever its environment says. The system drops
// it when the copy holding it ends in any way, so only a live copy can hold it: whatever a crash,
// a full disk or a stray hand left in the file's place (nothing, a damaged file, a folder, a link)
// never keeps the game from starting.
#pragma once

#include <QString>

namespace mv {

class SingleInstance {
 public:
  explicit SingleInstance(const QString& lockPath);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True unless another running copy holds the lock; this copy then holds it for its lifetime.
  // When the lock file cannot be used, its folder is locked instead; without even that folder
  // the game still runs.
  bool Acquire();
  // The lock file exists but cannot be opened (another user's, made by an older copy that kept
  // it to itself): it may be held this moment, so this copy must not write the settings.
  bool Unusable() const { return unusable_; }
  // The lock file of a settings file: beside the file it is or links to, in that folder named by
  // its canonical path, which is made when missing.
  static QString LockPathFor(const QString& settingsPath);
  // The same without making anything.
  static QString LockPathBeside(const QString& settingsPath);

 private:
  // Opens the lock file, replacing whatever stands in its place that is no regular file.
  int OpenLockFile();

  QString path_;
  int fd_ = -1;
  bool unusable_ = false;
};

}  // namespace mv
