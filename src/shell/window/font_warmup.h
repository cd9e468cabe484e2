// Fontconfig's configuration, read on a thread of its own while the toolkit and the window are
// being set up.
#pragma once

#include <thread>

namespace mv {

class FontWarmup {
 public:
  // Starts reading it; a build without fontconfig does nothing.
  FontWarmup();
  ~FontWarmup();
  FontWarmup(const FontWarmup&) = delete;
  FontWarmup& operator=(const FontWarmup&) = delete;

  // Waits until the warm-up that is running has finished; at once when none is. The window calls
  // it before its first text is measured.
  static void Await();

 private:
  std::thread thread_;
};

}  // namespace mv
