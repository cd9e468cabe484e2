// The game's ten sound effects and how the game waits for them. A sound becomes a file name only
// where a file, a dump or a recording needs one.
#pragma once

#include <optional>
#include <string>

namespace mv {

enum class Sound { Click, GameOver, Set, Slide, Fall, Fall2, Complete, PowerUp, Chain, Break };
constexpr int kSounds = 10;

// Whether playing a sound returns at once or when the sound has finished. The values are those a
// state dump shows.
enum class SoundMode { Async = 0, Sync = 1 };

// The wave file relative to the program folder, as "WAVE\\CLICK.WAV".
const std::string& SoundFile(Sound sound);
// The sound of such a name, spelt exactly so; nothing for any other name.
std::optional<Sound> SoundOfFile(const std::string& file);

}  // namespace mv
