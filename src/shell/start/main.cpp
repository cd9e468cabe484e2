#include <QApplication>
#include <csignal>
#include <memory>

#include "shell/files/atomic_save.h"
#include "shell/files/settings_file.h"
#include "shell/files/single_instance.h"
#include "shell/replay/recorder.h"
#include "shell/replay/replay_runner.h"
#include "figures/run_stats.h"
#include "shell/replay/screenshot.h"
#include "shell/signals/close_on_signal.h"
#include "shell/start/command_line.h"
#include "shell/start/deferred_icon_style.h"
#include "shell/window/font_warmup.h"
#include "shell/start/game_application.h"
#include "shell/start/output_check.h"
#include "shell/start/toolkit_setup.h"
#include "shell/language/translations.h"
#include "shell/online/online_room.h"
#include "shell/start/window_system.h"
#include "shell/window/main_window.h"

int main(int argc, char* argv[]) {
  // A file-size limit makes a write fail with a reason, which the save reports, instead of
  // ending the program without a word in the middle of it.
  std::signal(SIGXFSZ, SIG_IGN);
  // The command line is read before any window system is needed: help, the version and every
  // mistake are answered alike with or without a display.
  QStringList unnameable;
  const QStringList arguments = mv::ArgumentsOf(argc, argv, &unnameable);
  const mv::ParsedCommandLine parsed = mv::ParseCommandLine(arguments, unnameable);
  if (!parsed.line) return mv::Give(parsed.answer);
  const mv::CommandLine& line = *parsed.line;
  if (!mv::PrepareWindowSystem(line)) return mv::kStatusFailed;
  mv::PrepareToolkit();
  const mv::FontWarmup fonts;

  mv::GameApplication app(argc, argv);
  QApplication::setStyle(new mv::DeferredIconStyle);
  QApplication::setApplicationName(QStringLiteral("Morvandelsik"));
  mv::InstallTranslations();
  // Ties the window to its menu entry, for the desktop's start-up feedback and task bar.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.morvandelsik.Morvandelsik"));
  const mv::RunStats stats;  // figures for the benchmarks, only when asked for
  const mv::ShellOptions program = mv::ShellOptions::ForProgram();
  if (const auto refused = mv::RefusedOutput(line, program)) return mv::Give(*refused);
  if (!line.screenshot.empty())
    return mv::SaveStartupPicture(QString::fromStdString(line.screenshot));
  // A replay is watched, not played: it may run beside a game.
  if (!line.play.empty())
    return mv::PlayReplayFile(QString::fromStdString(line.play), line.fast,
                              QString::fromStdString(line.out), line.scale);

  // A second copy that would write the same settings file ends at once: no window, no file
  // touched.
  mv::ShellOptions options = program;
  const QString settings = mv::LocateSettings(options.appDir, options.configDir).writePath;
  mv::SingleInstance instance(mv::SingleInstance::LockPathFor(settings));
  if (!instance.Acquire()) return 0;
  // A lock that cannot be taken may be held by another copy this moment: this one saves nothing.
  if (instance.Unusable())
    options.settingsOut = QString();
  else  // This copy alone saves the file now: what a save cut short by a kill left beside it goes.
    mv::RemoveInterruptedSaves(settings);

  mv::MainWindow window(options);
  mv::GoOnline(window);
  std::unique_ptr<mv::Recorder> recorder;
  if (!line.record.empty())
    recorder = std::make_unique<mv::Recorder>(window, QString::fromStdString(line.record));
  mv::CloseOnSignal closeOnSignal(&window);
  if (line.scale)
    window.SetScale(line.scale);
  else
    window.ScaleForFirstStart();
  window.show();
  window.ShowHelpAfterFirstFrame();
  const int status = QApplication::exec();
  // A game played is not lost to a recording that could not be written: the player may keep it
  // elsewhere, unless a signal asked the program to end.
  if (recorder && !recorder->Ok() && !mv::CloseRequested()) recorder->OfferToSaveElsewhere();
  // A file that could not be written leaves the old one whole, and the run says so by its status.
  return (recorder && !recorder->Ok()) || !window.SettingsSaved() ? mv::kStatusFailed : status;
}
