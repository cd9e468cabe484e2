// The toolkit's own floor: a window like the game's (the two menu captions in the menu bar and a
// client area of the same size), started with the same toolkit settings, but with no game, no
// artwork and no sound library.
//
//   build/bench/morvandelsik_toolkit_floor [SECONDS]    (under X: xvfb-run -a ...)
//     prints its peak resident memory after a few seconds on screen, to set beside the
//     program's: what the toolkit holds alone, the program cannot give back.
//   build/bench/morvandelsik_toolkit_floor --play [WAKEUPS_PER_S [BYTES_PER_S]] [SCALE]
//     does what the play floor does (a band of pixels put at each wakeup) the way the game does
//     it: woken by the game's timer in the game's application object, the band put through the
//     game's own X picture. It answers the play benchmark like the play floor: what playing costs
//     with the toolkit's event loop and nothing of the game.
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "play_floor/floor_parts.h"
#include "shell/clock/wake_timer.h"
#include "shell/start/deferred_icon_style.h"
#include "shell/start/game_application.h"
#include "shell/start/toolkit_setup.h"
#include "shell/window/x_picture.h"

namespace {

using namespace floor_parts;

void PrintMemory() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM") || line.startsWith("RssAnon") || line.startsWith("RssFile"))
      std::printf("%s\n", line.simplified().constData());
}

// A main window like the game's; the client area has an X window of its own when bands go to it.
std::unique_ptr<QMainWindow> GameLikeWindow(int scale, bool nativeClient) {
  auto window = std::make_unique<QMainWindow>();
  window->menuBar()->addMenu(QString::fromUtf8("ｹﾞｰﾑ(&G)"));
  window->menuBar()->addMenu(QString::fromUtf8("ｵﾌﾟｼｮﾝ(&O)"));
  auto* client = new QWidget;
  client->setFixedSize(kWidth * scale, kHeight * scale);
  if (nativeClient) client->setAttribute(Qt::WA_NativeWindow);
  window->setCentralWidget(client);
  // As large as its parts and no larger, as the game's window is.
  window->layout()->setSizeConstraint(QLayout::SetFixedSize);
  window->show();
  return window;
}

// Puts a band at each wakeup, on a timer re-armed each time as the game's clock does, and
// prints the benchmark's figures for each line on its standard input and at its end.
class BandPlayer {
 public:
  BandPlayer(const Rate& rate, QWidget& client)
      : rate_(rate),
        periodNs_(static_cast<long>(1e9 / rate.wakeups)),
        band_(kBandWidth * rate.scale, rate.MaxBandRows(), QImage::Format_RGB32),
        requests_(STDIN_FILENO, QSocketNotifier::Read) {
    picture_ = mv::XPicture::For(static_cast<std::uint32_t>(client.winId()));
    if (!picture_) {
      std::fprintf(stderr, "the client area cannot take the game's X picture\n");
      std::exit(2);
    }
    timer_.onTimeout = [this] { Wake(); };
    QObject::connect(&requests_, &QSocketNotifier::activated, [this] { Request(); });
    nextNs_ = NowNs() + periodNs_;
    timer_.Start(static_cast<int>(periodNs_ / 1000000));
  }

 private:
  static long long NowNs() { return static_cast<long long>(MonotonicMs() * 1e6); }

  void Wake() {
    const Band band = BandAt(wakeups_++, rate_);
    band_.fill(band.colour);
    picture_->Put(band_, QRect(0, 0, band_.width(), band.rows),
                  QPoint(kBandLeft * rate_.scale, band.y));
    picture_->Flush();
    // Due times a period apart, as a game's slots are, whatever the wakeup's own delay.
    nextNs_ += periodNs_;
    timer_.Start(static_cast<int>(std::max(0LL, nextNs_ - NowNs()) / 1000000));
  }

  void Request() {
    char buffer[256];
    if (read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
      PrintFigures("request", startMs_, wakeups_);
      return;
    }
    requests_.setEnabled(false);
    PrintFigures("exit", startMs_, wakeups_);
    QApplication::quit();
  }

  Rate rate_;
  long periodNs_;
  long long nextNs_ = 0;
  long wakeups_ = 0;
  double startMs_ = MonotonicMs();
  QImage band_;
  mv::WakeTimer timer_;
  std::unique_ptr<mv::XPicture> picture_;
  QSocketNotifier requests_;
};

}  // namespace

int main(int argc, char* argv[]) {
  const bool play = argc > 1 && std::strcmp(argv[1], "--play") == 0;
  Rate rate;
  if (play && !ParseRate(argc, argv, 2, rate)) {
    std::fprintf(stderr, "usage: %s --play [WAKEUPS_PER_S [BYTES_PER_S]] [SCALE]\n", argv[0]);
    return 2;
  }
  mv::PrepareToolkit();
  mv::GameApplication app(argc, argv);
  QApplication::setStyle(new mv::DeferredIconStyle);
  const auto window = GameLikeWindow(rate.scale, play);
  if (play) {
    BandPlayer player(rate, *window->centralWidget());
    return QApplication::exec();
  }
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  QTimer::singleShot(seconds * 1000, &app, [] {
    PrintMemory();
    QApplication::quit();
  });
  return QApplication::exec();
}
