// Only one copy of the game runs at a time, so no two copies ever write the settings file.
#pragma once

#include <QLockFile>
#include <QString>

namespace mv {

class SingleInstance {
 public:
  explicit SingleInstance(const QString& lockPath = DefaultLockPath());
  // True when no other running copy holds the lock; this copy then holds it for its lifetime.
  // A lock left behind by a copy that died is taken over.
  bool Acquire();
  // The lock file in the user's runtime folder.
  static QString DefaultLockPath();

 private:
  QLockFile lock_;
};

}  // namespace mv
