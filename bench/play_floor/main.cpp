// The floor of what playing costs: a bare X client that does what the game does to the X server
// while a game is played, and nothing else. It opens a window of the game's size and, at the
// game's rate of wakeups, puts a band of pixels across the well and flushes, sleeping in poll on a
// timerfd between. No toolkit, no game, no sound.
//
//   build/bench/morvandelsik_play_floor [WAKEUPS_PER_S [BYTES_PER_S]] [SCALE]
//
// By default 48 wakeups a second, each with a band of four rows, a falling block's step (some
// 114 KB/s). Given the bytes per second the game sends, the bands are as high as matches them on
// average.
//
// It answers the play benchmark as the game does: each line on its standard input makes it print
// a line of figures (processor time, wakeups, bytes written) to its standard error, and so does
// the end of its input, after which it exits.
#include <poll.h>
#include <sys/timerfd.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "play_floor/floor_parts.h"

namespace {

using namespace floor_parts;

class Window {
 public:
  explicit Window(const Rate& rate) : rate_(rate) {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_)) {
      std::fprintf(stderr, "no X display\n");
      std::exit(2);
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    window_ = xcb_generate_id(connection_);
    const std::uint32_t background = screen->white_pixel;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0,
                      static_cast<std::uint16_t>(kWidth * rate.scale),
                      static_cast<std::uint16_t>(kHeight * rate.scale), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL,
                      &background);
    gc_ = xcb_generate_id(connection_);
    xcb_create_gc(connection_, gc_, window_, 0, nullptr);
    depth_ = screen->root_depth;
    xcb_map_window(connection_, window_);
    xcb_flush(connection_);
    band_.resize(static_cast<std::size_t>(kBandWidth * rate.scale * rate.MaxBandRows()));
  }
  ~Window() { xcb_disconnect(connection_); }

  // Puts the next band and sends it.
  void PutBand() {
    const Band band = BandAt(step_++, rate_);
    const std::size_t pixels = static_cast<std::size_t>(kBandWidth * rate_.scale * band.rows);
    std::fill_n(band_.begin(), pixels, band.colour);
    xcb_put_image(
        connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_,
        static_cast<std::uint16_t>(kBandWidth * rate_.scale), static_cast<std::uint16_t>(band.rows),
        static_cast<std::int16_t>(kBandLeft * rate_.scale), static_cast<std::int16_t>(band.y), 0,
        depth_, static_cast<std::uint32_t>(pixels * sizeof(std::uint32_t)),
        reinterpret_cast<const std::uint8_t*>(band_.data()));
    xcb_flush(connection_);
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
  Rate rate_;
  long step_ = 0;
  std::vector<std::uint32_t> band_;
};

}  // namespace

int main(int argc, char* argv[]) {
  Rate rate;
  if (!ParseRate(argc, argv, 1, rate)) {
    std::fprintf(stderr, "usage: %s [WAKEUPS_PER_S [BYTES_PER_S]] [SCALE]\n", argv[0]);
    return 2;
  }
  const double startMs = MonotonicMs();
  Window window(rate);

  const int timer = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  const long periodNs = static_cast<long>(1e9 / rate.wakeups);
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
