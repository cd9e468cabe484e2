#include "figures/run_stats.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "figures/proc_status.h"
#include "shell/window/client_view.h"
#include "shell/window/main_window.h"

namespace mv {

namespace {

double BootClockMs() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The moment the kernel started this process, on the boot clock. Measuring from it takes in the
// loading of the libraries, which a timer started in main would miss; it is kept in clock ticks.
double ProcessStartMs() {
  std::ifstream file("/proc/self/stat");
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The command name may hold spaces: the fields are counted from its closing parenthesis, where
  // the third field begins; the start time is the 22nd.
  std::istringstream fields(text.substr(text.rfind(')') + 1));
  std::string skipped;
  for (int i = 3; i < 22; ++i) fields >> skipped;
  unsigned long long ticks = 0;
  fields >> ticks;
  return static_cast<double>(ticks) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double CpuMs() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  const auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
  };
  return ms(use.ru_utime) + ms(use.ru_stime);
}

// How often a thread went to sleep and was woken, as the kernel counts it: timers, events and
// round trips to the X server alike.
long ThreadSleeps(const std::string& status) {
  return StatusField(status, "voluntary_ctxt_switches:");
}

// Every thread of the process, Qt's and SDL's included, also those that have ended since (the
// threads SDL starts to look for a sound device come and go): summing the threads still there
// would lose their sleeps and make the count fall.
long ProcessSleeps() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return use.ru_nvcsw;
}

// The wake-ups of the window's session that ran passes; -1 when no main window is open.
int DriverWakeups() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<MainWindow*>(w)) return window->session().Wakeups();
  return -1;
}

}  // namespace

RunStats::RunStats() {
  if (qEnvironmentVariable("MORVANDELSIK_STATS") != QLatin1String("1")) return;
  startMs_ = ProcessStartMs();
  qApp->installEventFilter(this);
  requests_ = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
  connect(requests_, &QSocketNotifier::activated, this, &RunStats::ReadRequest);
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { Print("exit"); });
}

RunStats::~RunStats() = default;

bool RunStats::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && qobject_cast<ClientView*>(watched)) {
    firstPaintMs_ = BootClockMs() - startMs_;
    qApp->removeEventFilter(this);
  }
  return false;
}

void RunStats::ReadRequest() {
  char buffer[256];
  const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
  // At the end of the input the notifier would fire forever.
  if (n <= 0) {
    requests_->setEnabled(false);
    return;
  }
  Print("request");
}

void RunStats::Print(const char* when) const {
  std::fprintf(stderr,
               "morvandelsik-stats %s at_ms=%.1f passes=%d wakeups=%ld all_wakeups=%ld "
               "first_paint_ms=%.1f cpu_ms=%.1f vmhwm_kb=%ld written_bytes=%ld\n",
               when, BootClockMs() - startMs_, DriverWakeups(),
               ThreadSleeps("/proc/thread-self/status"), ProcessSleeps(), firstPaintMs_, CpuMs(),
               StatusField("/proc/self/status", "VmHWM:"),
               // Nearly all of it goes to the X server.
               StatusField("/proc/self/io", "wchar:"));
  std::fflush(stderr);
}

}  // namespace mv
