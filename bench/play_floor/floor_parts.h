// What the two floors of play share: the band of pixels they put at each wakeup, the way they
// read their command line, and the line of figures they answer the play benchmark with, the
// same line the game prints.
#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "game/names.h"
#include "figures/proc_status.h"

namespace floor_parts {

// The game's client area and the band its repaints put at each wakeup while a block falls: across
// the well, the height of a falling block's step.
constexpr int kWidth = mv::panel::kClientW;
constexpr int kHeight = mv::panel::kClientH;
constexpr int kBandLeft = (kWidth - mv::layer::kWellW) / 2;
constexpr int kBandWidth = mv::layer::kWellW;
constexpr int kBandHeight = 4;

// WAKEUPS_PER_S [BYTES_PER_S] [SCALE], from argv[first] on.
struct Rate {
  double wakeups = 48;
  double bytes = 0;
  int scale = 1;
  double bandRows = kBandHeight;  // on average: the bands are a row higher now and then
  int MaxBandRows() const { return static_cast<int>(std::ceil(bandRows)); }
};

inline bool ParseRate(int argc, char* argv[], int first, Rate& rate) {
  const int n = argc - first;
  if (n > 0) rate.wakeups = std::atof(argv[first]);
  if (n > 2) rate.bytes = std::atof(argv[first + 1]);
  if (n > 1) rate.scale = std::atoi(argv[first + (n > 2 ? 2 : 1)]);
  if (rate.wakeups <= 0 || rate.wakeups > 1000 || rate.bytes < 0 || rate.scale < 1 ||
      rate.scale > 8)
    return false;
  // Each request carries a header of 24 bytes besides its pixels.
  const double rowBytes = 4.0 * kBandWidth * rate.scale;
  rate.bandRows = rate.bytes > 0 ? std::max(1.0, (rate.bytes / rate.wakeups - 24) / rowBytes)
                                 : kBandHeight * rate.scale;
  return true;
}

// The band of the step-th wakeup: below the last, in a colour of its own, and as high as keeps
// the rows sent so far the average's whole part.
struct Band {
  int y;
  int rows;
  std::uint32_t colour;
};

inline Band BandAt(long step, const Rate& rate) {
  const auto sentBefore = [&rate](long n) { return static_cast<long>(n * rate.bandRows); };
  const long first = sentBefore(step);
  const int rows = static_cast<int>(sentBefore(step + 1) - first);
  const int room = kHeight * rate.scale - rate.MaxBandRows();
  return {static_cast<int>(first % room), rows, 0x203040u + static_cast<std::uint32_t>(step)};
}

inline double MonotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

inline double Ms(const timeval& t) {
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

// The times the calling thread went to sleep, or all the process's threads.
inline long Sleeps(const std::string& status) {
  return std::max(0L, mv::StatusField(status, "voluntary_ctxt_switches:"));
}
// Those of threads that have ended included.
inline long AllSleeps() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return use.ru_nvcsw;
}

// The line the game prints for the benchmark, with the figures a floor has: the wakeups it
// planned, its sleeps, its threads' processor time and the bytes it wrote.
inline void PrintFigures(const char* when, double startMs, long wakeups) {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  std::fprintf(stderr,
               "morvandelsik-stats %s at_ms=%.1f passes=%ld wakeups=%ld all_wakeups=%ld "
               "first_paint_ms=0 cpu_ms=%.1f vmhwm_kb=%ld written_bytes=%ld\n",
               when, MonotonicMs() - startMs, wakeups, Sleeps("/proc/thread-self/status"),
               AllSleeps(), Ms(use.ru_utime) + Ms(use.ru_stime),
               mv::StatusField("/proc/self/status", "VmHWM:"),
               mv::StatusField("/proc/self/io", "wchar:"));
  std::fflush(stderr);
}

}  // namespace floor_parts
