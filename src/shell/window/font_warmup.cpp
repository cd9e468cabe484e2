#include "shell/window/font_warmup.h"

#ifdef MORVANDELSIK_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace mv {

namespace {
FontWarmup* running = nullptr;
}  // namespace

// Fontconfig parses its XML configuration and reads its caches the first time Qt looks for a
// font, which is when the window measures its menu bar: a quarter of the instructions before the
// first frame, spent while every other part of the start waits. Done here first, beside the
// application object and the decoding of the artwork, it leaves Qt's own FcInit nothing to read.
FontWarmup::FontWarmup() {
#ifdef MORVANDELSIK_FONTCONFIG
  thread_ = std::thread([] { FcInit(); });
  running = this;
#endif
}

FontWarmup::~FontWarmup() {
  if (thread_.joinable()) {
    thread_.join();
#ifdef MORVANDELSIK_FONTCONFIG
    // The program ended before any window measured text (a replay that cannot be played, a
    // second copy): nothing took over what was read, so it is handed back here.
    FcFini();
#endif
  }
  if (running == this) running = nullptr;
}

void FontWarmup::Await() {
  if (running && running->thread_.joinable()) running->thread_.join();
}

}  // namespace mv
