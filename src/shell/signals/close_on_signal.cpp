/*
 * Turns SIGTERM, SIGINT and SIGHUP into a close of the game's window through a self-pipe. The
 * handler only sets a flag and writes a byte, and a socket notifier on the read end closes the
 * window from the event loop. The destructor restores default handling and closes the pipe.
 */
#include "shell/signals/close_on_signal.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QWidget>
#include <csignal>

namespace mv {

namespace {

int signalPipe[2] = {-1, -1};
volatile std::sig_atomic_t closeRequested = 0;

// Only async-signal-safe work here: the event loop does the rest.
void OnSignal(int) {
  closeRequested = 1;
  const char byte = 1;
  [[maybe_unused]] const auto written = write(signalPipe[1], &byte, 1);
}

}  // namespace

bool CloseRequested() {
  return closeRequested != 0;
}

CloseOnSignal::CloseOnSignal(QWidget* window) : window_(window) {
  // If the pipe cannot be made, no handler is installed, and the signals keep their default
  // effect.
  if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    char buffer[16];
    while (read(signalPipe[0], buffer, sizeof buffer) > 0) {
    }
    window_->close();
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
}

CloseOnSignal::~CloseOnSignal() {
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) std::signal(sig, SIG_DFL);
  closeRequested = 0;
  for (int& fd : signalPipe) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
}

}  // namespace mv
