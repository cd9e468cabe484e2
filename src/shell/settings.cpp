#include "shell/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "shell/profile_file.h"
#include "shell/shell_options.h"

namespace mv {

namespace {

constexpr std::size_t kSeWidth = 2;
constexpr std::size_t kHighScoreWidth = 10;

std::string FileText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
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

void ReadSettings(Game& game, const QString& path) {
  const ProfileFile file(FileText(path));
  // The buffer sizes count the terminating zero: one character of SE, nine of HISCORE.
  game.ReadSettingTexts(file.Get("STATUS", "SE", "1", kSeWidth),
                        file.Get("RECORD", "HISCORE", "0", kHighScoreWidth));
}

void ApplySeFlag(Game& game) {
  const char c = game.SeFlag.empty() ? ' ' : game.SeFlag.front();
  if (c == '0') game.SetMenuChecked(MenuItem::SE, false);
  if (c == '1') game.SetMenuChecked(MenuItem::SE, true);
}

BestGames ReadBestGames(const QString& path) {
  return BestGames::Read(ProfileFile(FileText(path)));
}

bool WriteSettings(const Game& game, const SettingsPlace& place, const WindowMemory& window,
                   const BestGames* best) {
  // Start from the file as it is now, so that lines written by hand meanwhile are kept.
  const bool exists = QFileInfo::exists(place.writePath);
  ProfileFile file(FileText(exists ? place.writePath : place.readPath));
  file.Set("STATUS", "SE", UpToZero(game.SeFlag));
  file.Set("RECORD", "HISCORE", UpToZero(game.HighScore));
  Remember(file, window);
  if (best && best->Changed()) best->Write(file);
  QDir().mkpath(QFileInfo(place.writePath).absolutePath());
  return SaveAtomically(place.writePath, QByteArray::fromStdString(file.Text()));
}

bool SaveAtomically(const QString& path, const QByteArray& data,
                    const std::function<bool()>& mayCommit) {
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly)) return false;
  if (out.write(data) != data.size()) {
    out.cancelWriting();
    return false;
  }
  if (mayCommit && !mayCommit()) {
    out.cancelWriting();
    return false;
  }
  return out.commit();
}

}  // namespace mv
