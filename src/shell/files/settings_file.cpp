/*
 * SettingsFile is the SettingsStore over a SettingsPlace. Read gives readPath's text.
 * ReadBeforeWrite gives the text a save starts from: the file at writePath, or readPath's while
 * there is none. Write replaces writePath atomically. Every refusal leaves the old file untouched
 * and is reported through the file log.
 */
#include "shell/files/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "shell/files/atomic_save.h"
#include "shell/files/file_log.h"
#include "shell/files/shell_options.h"
#include "shell/language/translations.h"

namespace mv {

std::optional<std::string> SettingsText(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return std::string();
  if (!info.isFile() || info.size() > kMaxSettingsBytes) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray text = file.read(kMaxSettingsBytes + 1);
  if (text.size() > kMaxSettingsBytes) return std::nullopt;
  return text.toStdString();
}

SettingsPlace LocateSettings(const QString& appDir, const QString& configDir) {
  const QString beside = QDir(appDir).filePath(kIniName);
  const QFileInfo folder(appDir);
  if (folder.isDir() && folder.isWritable() && !IsInstalled(appDir)) return {beside, beside};
  const QString own = QDir(configDir).filePath(kIniName);
  if (!QFileInfo::exists(own) && QFileInfo(beside).isFile()) return {beside, own};
  return {own, own};
}

std::optional<std::string> SettingsFile::Read() {
  return SettingsText(place_.readPath);
}

std::optional<std::string> SettingsFile::ReadBeforeWrite() {
  const QString& path = place_.writePath;
  // isSymLink counts a dangling link, which exists alone would miss, as something already standing
  // at the path.
  const bool exists = QFileInfo::exists(path) || QFileInfo(path).isSymLink();
  const auto text = SettingsText(exists ? path : place_.readPath);
  if (exists && !text) {
    qCWarning(lcFiles, "%s",
              qPrintable(Message(QT_TRANSLATE_NOOP("Messages",
                                                   "cannot save the settings: %1 is not a settings "
                                                   "file; it is left as it is"))
                             .arg(path)));
    // Nothing here tells the caller not to save at all.
    return std::nullopt;
  }
  // With no file at either path, the save starts from empty text.
  return text.value_or(std::string());
}

bool SettingsFile::Write(const std::string& text) {
  const QString& path = place_.writePath;
  // With no place to write, there is nothing to lose, so this counts as success.
  if (path.isEmpty()) return true;
  // A file the next start would not read would lose every value in it: the old one stays.
  if (text.size() > static_cast<std::size_t>(kMaxSettingsBytes)) {
    qCWarning(lcFiles, "%s",
              qPrintable(Message(QT_TRANSLATE_NOOP(
                                     "Messages",
                                     "cannot save the settings to %1: the file would grow past %2 "
                                     "bytes, more than a settings file may hold; the old file is "
                                     "left as it was"))
                             .arg(path)
                             .arg(kMaxSettingsBytes)));
    return false;
  }
  // Makes the folder on the first save; a failure surfaces in SaveAtomically's error.
  QDir().mkpath(QFileInfo(path).absolutePath());
  SaveOptions options;
  options.followLink = place_.followLink;
  QString error;
  if (SaveAtomically(path, QByteArray::fromStdString(text), options, &error)) return true;
  qCWarning(lcFiles, "%s",
            qPrintable(Message(QT_TRANSLATE_NOOP("Messages",
                                                 "cannot save the settings to %1: %2; the old "
                                                 "file is left as it was"))
                           .arg(path, error)));
  return false;
}

}  // namespace mv
