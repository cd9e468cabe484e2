// SDL2, loaded when the first sound or the first gamepad needs it, not at start-up: the library
// brings its sound servers' clients and codecs with it, some thirty libraries a start does not
// need. Its headers give the types only; the program is not linked against it, and every call
// goes through this table.
#pragma once

#include <SDL.h>

namespace mv {

// The functions of SDL the program calls: the library, sound, then gamepads.
// clang-format off
#define MV_SDL_FUNCTIONS(X)                                                                      \
  X(SetHint) X(GetError) X(InitSubSystem) X(QuitSubSystem) X(GetTicks) X(Delay)                  \
  X(RWFromFile) X(LoadWAV_RW) X(FreeWAV) X(OpenAudioDevice) X(CloseAudioDevice)                 \
  X(PauseAudioDevice) X(QueueAudio) X(GetQueuedAudioSize) X(ClearQueuedAudio)                   \
  X(NewAudioStream) X(AudioStreamPut) X(AudioStreamGet) X(AudioStreamAvailable)                 \
  X(AudioStreamFlush) X(FreeAudioStream)                                                        \
  X(PumpEvents) X(PeepEvents) X(FlushEvents) X(GameControllerOpen) X(GameControllerClose)       \
  X(GameControllerName) X(GameControllerGetJoystick) X(JoystickInstanceID)                      \
  X(JoystickGetDeviceInstanceID)
// clang-format on

struct SdlLibrary {
#define MV_SDL_POINTER(name) decltype(&::SDL_##name) name = nullptr;
  MV_SDL_FUNCTIONS(MV_SDL_POINTER)
#undef MV_SDL_POINTER
};

// The library, loaded at the first call. Null when it cannot be loaded: the game is then silent
// and without gamepads, and the files log says why, once.
const SdlLibrary* Sdl();

}  // namespace mv
