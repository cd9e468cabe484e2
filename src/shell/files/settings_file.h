// The settings on a desktop: the file "Morvandelsik.ini", where it lives, and how it is read and
// replaced.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "app/settings_store.h"

namespace mv {

inline const QString kIniName = QStringLiteral("Morvandelsik.ini");
// Far larger than any settings file the game writes: a file of more is not one, and is neither
// read nor replaced.
constexpr qint64 kMaxSettingsBytes = 1024 * 1024;

struct SettingsPlace {
  QString readPath;   // where the values are read at start-up
  QString writePath;  // where they are saved at exit: the IniPath
};

// Beside the program when its folder can be written and is not that of an installation. Otherwise
// the file lives in the user's config folder; until it exists there, a file beside the program
// still gives the values to start with.
SettingsPlace LocateSettings(const QString& appDir, const QString& configDir);

// The settings file's text: empty when there is none; nothing when it exists but cannot be a
// settings file. Only a regular file is opened, so that a FIFO cannot hold the start and a device
// cannot be read without end, and at most kMaxSettingsBytes of it.
std::optional<std::string> SettingsText(const QString& path);

// The settings kept in files: read from the place's readPath; a save starts from the file at
// writePath as it is now (from readPath while there is none) and replaces it atomically, following
// a link the player made. A save that fails leaves the old file whole and is reported in the file
// log.
class SettingsFile : public SettingsStore {
 public:
  explicit SettingsFile(SettingsPlace place) : place_(std::move(place)) {}

  std::optional<std::string> Read() override;
  std::optional<std::string> ReadBeforeWrite() override;
  bool Write(const std::string& text) override;

 private:
  SettingsPlace place_;
};

}  // namespace mv
