// The floor of what playing costs: a bare X client that does what the game does to the X server
// while a game is played, and nothing else. It opens a window of the game's size and, at the
// game's rate of wakeups, puts a band of pixels across the well and flushes, sleeping in poll on a
// timerfd between. No toolkit, no game, no sound.
//
//   build/bench/morvandelsik_play_floor [WAKEUPS_PER_S [BYTES_PER_S]] [SCALE]
//
// By default 48 wakeups a second, each with a band of four rows, a falling block's step (some
// 114 KB/s). Given the bytes per second the game sends, the band is as high as matches them.
//
// It answers the play benchmark as the game does: each line on its standard input makes it print
// a line of figures (processor time, wakeups, bytes written) to its standard error, and so does
// the end of its input, after which it exits.
#include <poll.h>
#include <sys/resource.h>
#include <sys/timerfd.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The game's client area and the band its repaints put at each wakeup while a block falls.
constexpr int kWidth = 161;
constexpr int kHeight = 331;
constexpr int kBandWidth = 147;
constexpr int kBandHeight = 4;

double Ms(const timeval& t) {
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

double MonotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A number from a /proc file of lines "key: value"; -1 when it is missing.
long ProcField(const char* path, const std::string& key) {
  std::ifstream file(path);
  std::string word;
  long value = -1;
  while (file >> word) {
    if (word == key) {
      file >> value;
      break;
    }
    file.ignore(1 << 16, '\n');
  }
  return value;
}

// The line the game prints for the benchmark, with the figures a bare program has.
void PrintFigures(const char* when, double startMs, long wakeups) {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  const long sleeps = ProcField("/proc/self/status", "voluntary_ctxt_switches:");
  std::fprintf(stderr,
               "morvandelsik-stats %s at_ms=%.1f passes=%ld wakeups=%ld all_wakeups=%ld "
               "first_paint_ms=0 cpu_ms=%.1f vmhwm_kb=%ld written_bytes=%ld\n",
               when, MonotonicMs() - startMs, wakeups, sleeps, sleeps,
               Ms(use.ru_utime) + Ms(use.ru_stime), ProcField("/proc/self/status", "VmHWM:"),
               ProcField("/proc/self/io", "wchar:"));
  std::fflush(stderr);
}

class Window {
 public:
  Window(int scale, int bandHeight) : scale_(scale), bandHeight_(bandHeight) {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_)) {
      std::fprintf(stderr, "no X display\n");
      std::exit(2);
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    window_ = xcb_generate_id(connection_);
    const std::uint32_t background = screen->white_pixel;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0,
                      static_cast<std::uint16_t>(kWidth * scale),
                      static_cast<std::uint16_t>(kHeight * scale), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL, &background);
    gc_ = xcb_generate_id(connection_);
    xcb_create_gc(connection_, gc_, window_, 0, nullptr);
    depth_ = screen->root_depth;
    xcb_map_window(connection_, window_);
    xcb_flush(connection_);
    band_.resize(static_cast<std::size_t>(kBandWidth * scale * bandHeight));
  }
  ~Window() { xcb_disconnect(connection_); }

  // Puts the next band, a step below the last, in a colour of its own, and sends it.
  void PutBand() {
    const int rows = kHeight * scale_ - bandHeight_;
    for (std::uint32_t& pixel : band_) pixel = 0x203040u + static_cast<std::uint32_t>(step_);
    const int y = (step_ * bandHeight_) % rows;
    xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_,
                  static_cast<std::uint16_t>(kBandWidth * scale_),
                  static_cast<std::uint16_t>(bandHeight_), static_cast<std::int16_t>(7 * scale_),
                  static_cast<std::int16_t>(y), 0, depth_,
                  static_cast<std::uint32_t>(band_.size() * sizeof(std::uint32_t)),
                  reinterpret_cast<const std::uint8_t*>(band_.data()));
    xcb_flush(connection_);
    ++step_;
  }

  // Reads whatever the server sent (nothing is asked for, but errors would pile up).
  void Drain() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
  }
  int Fd() const { return xcb_get_file_descriptor(connection_); }

 private:
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t window_ = 0;
  xcb_gcontext_t gc_ = 0;
  std::uint8_t depth_ = 24;
  int scale_;
  int bandHeight_;
  int step_ = 0;
  std::vector<std::uint32_t> band_;
};

}  // namespace

int main(int argc, char* argv[]) {
  const double rate = argc > 1 ? std::atof(argv[1]) : 48;
  const double bytes = argc > 3 ? std::atof(argv[2]) : 0;
  const int scale = argc > 3 ? std::atoi(argv[3]) : argc > 2 ? std::atoi(argv[2]) : 1;
  if (rate <= 0 || rate > 1000 || bytes < 0 || scale < 1 || scale > 8) {
    std::fprintf(stderr, "usage: %s [WAKEUPS_PER_S [BYTES_PER_S]] [SCALE]\n", argv[0]);
    return 2;
  }
  // Each request carries a header of 24 bytes besides its pixels.
  const double rowBytes = 4.0 * kBandWidth * scale;
  const int bandHeight = bytes > 0
                             ? std::max(1, static_cast<int>((bytes / rate - 24) / rowBytes + 0.5))
                             : kBandHeight * scale;
  const double startMs = MonotonicMs();
  Window window(scale, bandHeight);

  const int timer = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  const long periodNs = static_cast<long>(1e9 / rate);
  itimerspec every{};
  every.it_interval.tv_sec = periodNs / 1000000000;
  every.it_interval.tv_nsec = periodNs % 1000000000;
  every.it_value = every.it_interval;
  timerfd_settime(timer, 0, &every, nullptr);

  long wakeups = 0;
  pollfd fds[] = {{timer, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}, {window.Fd(), POLLIN, 0}};
  for (;;) {
    if (poll(fds, 3, -1) < 0) continue;
    if (fds[0].revents & POLLIN) {
      std::uint64_t expirations = 0;
      if (read(timer, &expirations, sizeof expirations) == sizeof expirations) {
        window.PutBand();
        ++wakeups;
      }
    }
    if (fds[1].revents & (POLLIN | POLLHUP)) {
      char buffer[256];
      if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) break;
      PrintFigures("request", startMs, wakeups);
    }
    if (fds[2].revents & POLLIN) window.Drain();
  }
  PrintFigures("exit", startMs, wakeups);
  close(timer);
  return 0;
}
