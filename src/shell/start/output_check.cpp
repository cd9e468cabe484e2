/*
 * Refuses a --screenshot or --record that names the player's settings file, then a recording that
 * cannot be written, before anything is drawn or played. A refusal comes back as an answer for
 * main to give; nullopt lets the run go on.
 */
#include "shell/start/output_check.h"

#include "shell/files/atomic_save.h"
#include "shell/files/own_settings.h"
#include "shell/files/reachable_path.h"
#include "shell/language/translations.h"

namespace mv {

namespace {

std::string SaidOnTheCommandLine(const char* text) {
  return Translated("CommandLine", text).toStdString();
}

}  // namespace

std::optional<CommandLineAnswer> RefusedOutput(const CommandLine& line,
                                               const ShellOptions& options) {
  const SettingsPlace place = LocateSettings(options.appDir, options.configDir);
  const std::pair<const char*, const std::string*> outputs[] = {{"--screenshot", &line.screenshot},
                                                                {"--record", &line.record}};
  for (const auto& [option, value] : outputs) {
    const QString path = QString::fromStdString(*value);
    // An empty value means the option was not given; the first output that is the settings file
    // ends the check.
    if (path.isEmpty() || !IsPlayersSettings(path, place)) continue;
    return Wrong(Message(QT_TRANSLATE_NOOP("Messages",
                                           "%1 %2 is your own settings file: name another file"))
                     .arg(QString::fromLatin1(option), ShownPath(path))
                     .toStdString(),
                 SaidOnTheCommandLine)
        .answer;
  }
  const QString record = QString::fromStdString(line.record);
  QString error;
  // Only the recording is tried for writing here; CanSave fills error with the reason that is
  // shown.
  if (record.isEmpty() || CanSave(record, &error)) return std::nullopt;
  const QString text = Message(QT_TRANSLATE_NOOP("Messages", "cannot record the game into %1: %2"))
                           .arg(ShownPath(record), error);
  // Ends with kStatusFailed, as an output that cannot be written rather than a wrong command line.
  return CommandLineAnswer{kStatusFailed,
                           QStringLiteral("morvandelsik: %1\n").arg(text).toStdString()};
}

}  // namespace mv
