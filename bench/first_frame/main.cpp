// The time from the start of a program to its first painted frame, seen from outside, the same
// way for any program: from the moment it is executed to the first window it maps, then polling
// that window's picture until it shows more than one colour. The root window is made one colour
// first, so that a window with nothing painted in it yet shows one colour too.
//
//   build/bench/morvandelsik_first_frame PROGRAM [ARGS...]    (under X: xvfb-run -a ...)
//
// Prints "first_map_ms=M first_frame_ms=F cpu_ms=C" and ends the program (C: the processor time
// the program took, its closing included); exits with 1 when no frame came within ten seconds.
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

constexpr double kGiveUpMs = 10000;
constexpr useconds_t kPollUs = 2000;

double NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// The first top-level window mapped from now on; 0 when none came before the deadline.
xcb_window_t WaitForMap(xcb_connection_t* c, xcb_window_t root, double deadline) {
  pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
  while (NowMs() < deadline) {
    while (Reply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
      if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
      const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
      if (map->event == root && !map->override_redirect) return map->window;
    }
    poll(&fd, 1, 10);
  }
  return 0;
}

// Whether the window's picture holds more than one pixel value.
bool ShowsTwoColours(xcb_connection_t* c, xcb_window_t window) {
  const Reply<xcb_get_geometry_reply_t> geometry{
      xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr)};
  if (!geometry) return false;
  const Reply<xcb_get_image_reply_t> image{
      xcb_get_image_reply(c,
                          xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width,
                                        geometry->height, ~0u),
                          nullptr)};
  if (!image) return false;
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image.get()));
  const int count = xcb_get_image_data_length(image.get()) / 4;
  for (int i = 1; i < count; ++i)
    if ((pixels[i] & 0xffffff) != (pixels[0] & 0xffffff)) return true;
  return false;
}

void PaintRootBlack(xcb_connection_t* c, const xcb_screen_t* screen) {
  const std::uint32_t black = screen->black_pixel;
  xcb_change_window_attributes(c, screen->root, XCB_CW_BACK_PIXEL, &black);
  xcb_clear_area(c, 0, screen->root, 0, 0, 0, 0);
  const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &events);
  free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// A server busy with the last program's leaving may refuse a connection for a moment.
xcb_connection_t* Connect() {
  int error = 0;
  for (int attempt = 0; attempt < 20; ++attempt, usleep(100000)) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    error = xcb_connection_has_error(c);
    if (error == 0) return c;
    xcb_disconnect(c);
  }
  std::fprintf(stderr, "no X display (error %d)\n", error);
  return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  xcb_connection_t* c = Connect();
  if (c == nullptr) return 2;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  PaintRootBlack(c, screen);

  const double start = NowMs();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  const double deadline = start + kGiveUpMs;
  const xcb_window_t window = WaitForMap(c, screen->root, deadline);
  const double mapped = NowMs();
  bool shown = false;
  while (window != 0 && !(shown = ShowsTwoColours(c, window)) && NowMs() < deadline)
    usleep(kPollUs);
  const double painted = NowMs();
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  xcb_disconnect(c);
  if (!shown) {
    std::fprintf(stderr, "no frame from %s (%s)\n", argv[1],
                 window == 0 ? "no window mapped" : "one colour only");
    return 1;
  }
  rusage used{};
  getrusage(RUSAGE_CHILDREN, &used);
  const double cpuMs = static_cast<double>(used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1e3 +
                       static_cast<double>(used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e3;
  std::printf("first_map_ms=%.1f first_frame_ms=%.1f cpu_ms=%.1f\n", mapped - start,
              painted - start, cpuMs);
  return 0;
}
