#include <QApplication>
#include <memory>

#include "shell/close_on_signal.h"
#include "shell/command_line.h"
#include "shell/deferred_icon_style.h"
#include "shell/main_window.h"
#include "shell/recorder.h"
#include "shell/replay_runner.h"
#include "shell/run_stats.h"
#include "shell/screenshot.h"
#include "shell/single_instance.h"
#include "shell/toolkit_setup.h"

int main(int argc, char* argv[]) {
  // The command line is read before any window system is needed, so --help works anywhere.
  mv::AnswerHelp(argc, argv);
  mv::PrepareToolkit();
  QApplication app(argc, argv);
  QApplication::setStyle(new mv::DeferredIconStyle);
  QApplication::setApplicationName(QStringLiteral("Morvandelsik"));
  const mv::RunStats stats;  // figures for the benchmarks, only when asked for
  const mv::CommandLine line = mv::ParseCommandLine(QApplication::arguments());
  if (!line.screenshot.isEmpty()) return mv::SaveStartupPicture(line.screenshot);
  // A replay is watched, not played: it may run beside a game.
  if (!line.play.isEmpty()) return mv::PlayReplayFile(line.play, line.fast, line.out, line.scale);

  // A second copy ends at once: no window, no file touched.
  mv::SingleInstance instance;
  if (!instance.Acquire()) return 0;

  mv::MainWindow window;
  std::unique_ptr<mv::Recorder> recorder;
  if (!line.record.isEmpty()) recorder = std::make_unique<mv::Recorder>(window, line.record);
  if (line.scale) window.SetScale(line.scale);
  mv::CloseOnSignal closeOnSignal(&window);
  window.show();
  const int status = QApplication::exec();
  return recorder && !recorder->Ok() ? 1 : status;
}
