/*
 * Loads SDL2 at run time and fills a table with one function pointer for each name in
 * MV_SDL_FUNCTIONS. Sdl() does this on its first call and keeps the result for the program's life.
 * It hands back null if the library or any one function is missing.
 */
#include "shell/sound/sdl_library.h"

#include <dlfcn.h>

#include <optional>
#include <type_traits>

#include "shell/files/file_log.h"
#include "shell/language/translations.h"

namespace mv {

namespace {

constexpr const char* kSoname = "libSDL2-2.0.so.0";

// The library is loaded once: this is said once.
void Unavailable() {
  Complain(Message(QT_TRANSLATE_NOOP("Messages",
                                     "the sound library %1 cannot be loaded: the game is silent "
                                     "and gamepads are not read; its timing is unchanged"))
               .arg(QString::fromLatin1(kSoname)));
}

std::optional<SdlLibrary> Load() {
  void* handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = dlerror();
    qCInfo(lcFiles, "no %s (%s): no sound and no gamepads", kSoname, why ? why : "not found");
    Unavailable();
    return std::nullopt;
  }
  SdlLibrary sdl;
  bool complete = true;
  const auto resolve = [&](auto& pointer, const char* name) {
    // Each pointer is cast to the type of its own field, so the table follows SDL's declarations.
    pointer = reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(dlsym(handle, name));
    if (pointer != nullptr) return;
    qCInfo(lcFiles, "%s has no %s: no sound and no gamepads", kSoname, name);
    complete = false;
  };
#define MV_SDL_RESOLVE(name) resolve(sdl.name, "SDL_" #name);
  MV_SDL_FUNCTIONS(MV_SDL_RESOLVE)
#undef MV_SDL_RESOLVE
  // The library stays loaded for the program's life: SDL's threads may outlive any one user.
  if (!complete) {
    Unavailable();
    return std::nullopt;
  }
  return sdl;
}

}  // namespace

const SdlLibrary* Sdl() {
  // As a function-local static, the load runs once even when several threads call first, and a
  // failure is never retried.
  static const std::optional<SdlLibrary> library = Load();
  return library ? &*library : nullptr;
}

}  // namespace mv
