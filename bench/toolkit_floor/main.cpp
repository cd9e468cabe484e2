// The toolkit's own floor: a window like the game's (the two menu captions in the menu bar and a
// client area of the same size), started with the same toolkit settings, but with no game, no
// artwork and no sound library. Prints its peak resident memory after a few seconds on screen,
// to set beside the program's: what the toolkit holds alone, the program cannot give back.
//
//   build/bench/morvandelsik_toolkit_floor [SECONDS]    (under X: xvfb-run -a ...)
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "shell/start/deferred_icon_style.h"
#include "shell/start/toolkit_setup.h"

namespace {

void PrintMemory() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM") || line.startsWith("RssAnon") || line.startsWith("RssFile"))
      std::printf("%s\n", line.simplified().constData());
}

}  // namespace

int main(int argc, char* argv[]) {
  mv::PrepareToolkit();
  QApplication app(argc, argv);
  QApplication::setStyle(new mv::DeferredIconStyle);
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

  QMainWindow window;
  window.menuBar()->addMenu(QString::fromUtf8("ｹﾞｰﾑ(&G)"));
  window.menuBar()->addMenu(QString::fromUtf8("ｵﾌﾟｼｮﾝ(&O)"));
  auto* client = new QWidget;
  client->setFixedSize(161, 331);
  window.setCentralWidget(client);
  window.show();
  QTimer::singleShot(seconds * 1000, &app, [] {
    PrintMemory();
    QApplication::quit();
  });
  return QApplication::exec();
}
