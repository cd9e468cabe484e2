/*
 * Reads and writes the two kept values and the rest of the settings file through ProfileFile.
 * SettingsText gives the file's text within a size bound. The readers parse that text and fall
 * back to their defaults when the file is missing or unreadable. WriteSettings starts from the
 * current file, sets the values over it and saves it atomically through a link.
 */
#include "shell/files/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

#include "shell/files/file_log.h"
#include "shell/files/profile_file.h"
#include "shell/start/shell_options.h"

namespace mv {

namespace {

constexpr std::size_t kSeWidth = 2;
constexpr std::size_t kHighScoreWidth = 10;

}  // namespace

std::optional<std::string> SettingsText(const QString& path) {
  const QFileInfo info(path);
  // A missing file is empty text, not a failure, so the readers take their defaults from it.
  if (!info.exists()) return std::string();
  if (!info.isFile() || info.size() > kMaxSettingsBytes) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // Reading one byte past the limit catches a file that grew after the size check: 1048576 bytes
  // pass, 1048577 give nothing.
  const QByteArray text = file.read(kMaxSettingsBytes + 1);
  if (text.size() > kMaxSettingsBytes) return std::nullopt;
  return text.toStdString();
}

namespace {

// The platform's writer takes a text up to its first zero character.
std::string UpToZero(const std::string& s) {
  // With no zero character, find gives npos and substr keeps the whole text.
  return s.substr(0, s.find('\0'));
}

}  // namespace

SettingsPlace LocateSettings(const QString& appDir, const QString& configDir) {
  const QString beside = QDir(appDir).filePath(kIniName);
  const QFileInfo folder(appDir);
  // For example, an unpacked program in a writable folder reads and writes the ini file beside
  // itself.
  if (folder.isDir() && folder.isWritable() && !IsInstalled(appDir)) return {beside, beside};
  const QString own = QDir(configDir).filePath(kIniName);
  // While the config copy does not exist, the values come from the file beside the program. The
  // first save makes the config copy, and from then on both paths are the config one.
  if (!QFileInfo::exists(own) && QFileInfo(beside).isFile()) return {beside, own};
  return {own, own};
}

void ReadSettings(Game& game, const QString& path) {
  const ProfileFile file(SettingsText(path).value_or(std::string()));
  // The buffer sizes count the terminating zero: one character of SE, nine of HISCORE.
  game.ReadSettingTexts(file.Get("STATUS", "SE", "1", kSeWidth),
                        file.Get("RECORD", "HISCORE", "0", kHighScoreWidth));
}

void ApplySeFlag(Game& game) {
  // An empty flag becomes a space, which matches neither case and leaves the check mark alone.
  const char c = game.SeFlag.empty() ? ' ' : game.SeFlag.front();
  if (c == '0') game.SetMenuChecked(MenuItem::SE, false);
  if (c == '1') game.SetMenuChecked(MenuItem::SE, true);
}

BestGames ReadBestGames(const QString& path) {
  return BestGames::Read(ProfileFile(SettingsText(path).value_or(std::string())));
}

PlayerOptions ReadPlayerOptions(const QString& path) {
  return ReadOptions(ProfileFile(SettingsText(path).value_or(std::string())));
}

bool WriteSettings(const Game& game, const SettingsPlace& place, const WindowMemory& window,
                   const BestGames* best, const PlayerOptions& chosen) {
  // Start from the file as it is now, so that lines written by hand meanwhile are kept.
  const bool exists = QFileInfo::exists(place.writePath) || QFileInfo(place.writePath).isSymLink();
  const auto text = SettingsText(exists ? place.writePath : place.readPath);
  // A write path that exists but cannot be read is never replaced, so a foreign or oversized file
  // survives.
  if (exists && !text) {
    qCWarning(lcFiles, "cannot save the settings: %s is not a settings file; it is left as it is",
              qPrintable(place.writePath));
    return false;
  }
  ProfileFile file(text.value_or(std::string()));
  file.Set("STATUS", "SE", UpToZero(game.SeFlag));
  file.Set("RECORD", "HISCORE", UpToZero(game.HighScore));
  Remember(file, window);
  WriteOptions(file, chosen);
  if (best && best->Changed()) best->Write(file);
  // Makes the config folder on the first save; a failure here shows up as a failed save below.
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
