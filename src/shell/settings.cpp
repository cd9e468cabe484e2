#include "shell/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

#include "shell/file_log.h"
#include "shell/pixel_scale.h"
#include "shell/profile_file.h"
#include "shell/shell_options.h"

namespace mv {

namespace {

constexpr std::size_t kSeWidth = 2;
constexpr std::size_t kHighScoreWidth = 10;
// Room enough that a longer number such as 10 is read whole and refused, not cut to a valid 1.
constexpr std::size_t kScaleRead = 16;

// The file's text; nothing when it exists but cannot be a settings file. Only a regular file is
// opened, so that a FIFO cannot hold the start and a device cannot be read without end.
std::optional<std::string> FileText(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return std::string();
  if (!info.isFile() || info.size() > kMaxSettingsBytes) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray text = file.read(kMaxSettingsBytes + 1);
  if (text.size() > kMaxSettingsBytes) return std::nullopt;
  return text.toStdString();
}

// The platform's writer takes a text up to its first zero character.
std::string UpToZero(const std::string& s) {
  return s.substr(0, s.find('\0'));
}

}  // namespace

SettingsPlace LocateSettings(const QString& appDir, const QString& configDir) {
  const QString beside = QDir(appDir).filePath(kIniName);
  const QFileInfo folder(appDir);
  if (folder.isDir() && folder.isWritable() && !IsInstalled(appDir)) return {beside, beside};
  const QString own = QDir(configDir).filePath(kIniName);
  if (!QFileInfo::exists(own) && QFileInfo(beside).isFile()) return {beside, own};
  return {own, own};
}

std::string FixedText(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

void ReadSettings(Game& game, const QString& path) {
  const ProfileFile file(FileText(path).value_or(std::string()));
  // The buffer sizes count the terminating zero: one character of SE, nine of HISCORE.
  game.SeFlag = FixedText(file.Get("STATUS", "SE", "1", kSeWidth), kSeWidth);
  game.HighScore = FixedText(file.Get("RECORD", "HISCORE", "0", kHighScoreWidth), kHighScoreWidth);
}

int ReadScale(const QString& path) {
  const ProfileFile file(FileText(path).value_or(std::string()));
  return ScaleFromText(file.Get("VIEW", "SCALE", "", kScaleRead)).value_or(kMinScale);
}

void ApplySeFlag(Game& game) {
  const char c = game.SeFlag.empty() ? ' ' : game.SeFlag.front();
  if (c == '0') game.SetMenuChecked(MenuItem::SE, false);
  if (c == '1') game.SetMenuChecked(MenuItem::SE, true);
}

bool WriteSettings(const Game& game, const SettingsPlace& place, int chosenScale) {
  // Start from the file as it is now, so that lines written by hand meanwhile are kept.
  const bool exists = QFileInfo::exists(place.writePath) || QFileInfo(place.writePath).isSymLink();
  const auto text = FileText(exists ? place.writePath : place.readPath);
  if (exists && !text) {
    qCWarning(lcFiles, "cannot save the settings: %s is not a settings file; it is left as it is",
              qPrintable(place.writePath));
    return false;
  }
  ProfileFile file(text.value_or(std::string()));
  file.Set("STATUS", "SE", UpToZero(game.SeFlag));
  file.Set("RECORD", "HISCORE", UpToZero(game.HighScore));
  if (chosenScale >= kMinScale && chosenScale <= kMaxScale)
    file.Set("VIEW", "SCALE", std::to_string(chosenScale));
  QDir().mkpath(QFileInfo(place.writePath).absolutePath());
  SaveOptions options;
  options.followLink = true;
  QString error;
  if (SaveAtomically(place.writePath, QByteArray::fromStdString(file.Text()), options, &error))
    return true;
  qCWarning(lcFiles, "cannot save the settings to %s: %s; the old file is left as it was",
            qPrintable(place.writePath), qPrintable(error));
  return false;
}

}  // namespace mv
