// Replay files: a seed, an optional scenario, and every input of a game at the moment it came.
//
//   morvandelsik-replay 2
//   seed 12345
//   tick0 1000
//   sound on              the sound switch and the best score the game started with
//   best 4000
//   hold WAVE\GAMEOVER.WAV 2200   how long a synchronous sound held the game
//   well 1 RRRY.W.        row, then columns 1 to 7: R G B Y M plain, W wildcard, . empty
//   queue 0 5 82 23       the first codes the block generator hands out
//   set PowerLevel 3      a numeric game variable, set when the next game starts
//   @0 menu STARTG        events: @TIME (ms after tick0), then what happened
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/menu_names.h"
#include "game/platform.h"

namespace mv {

struct ReplayEvent {
  // Skip: the machine stood still, and the live clock jumped `span` ms ahead from this moment
  // without the passes that fell due meanwhile.
  enum class Kind { Menu, KeyDown, KeyUp, Mouse, Shot, Dump, DialogKey, DialogClose, End, Skip };
  std::uint32_t time = 0;
  Kind kind = Kind::End;
  MenuItem item = MenuItem::STARTG;
  int vk = 0;           // keys
  MouseAction mouse = MouseAction::Down;
  int panel = 0, x = 0, y = 0;
  std::uint32_t span = 0;  // skip
  std::string file;     // shot and dump
  int line = 0;
};

struct Replay {
  std::uint32_t seed = 0;
  std::uint32_t tick0 = 1000;
  std::vector<std::pair<int, std::string>> well;  // row, seven cells
  std::vector<std::int32_t> queue;
  std::vector<std::pair<std::string, std::int32_t>> sets;
  // What a recording saw of its machine; a file without them plays with the player's own.
  std::optional<bool> sound;
  std::optional<std::int32_t> best;
  std::map<Sound, std::uint32_t> holds;
  std::vector<ReplayEvent> events;
};

// Bounds of what a replay may hold, far beyond any game played by hand, so that a damaged or
// hostile file is refused before it takes much memory or time.
constexpr std::size_t kMaxReplayBytes = 16 * 1024 * 1024;
constexpr std::size_t kMaxReplayLine = 1024;
constexpr std::size_t kMaxReplayEvents = 1'000'000;
// The block generator holds this many queued codes, over all queue lines together.
constexpr std::size_t kMaxReplayQueue = 64;
// Mouse positions are pixels of a panel, give or take a drag outside it.
constexpr int kMaxMouseOffset = 32767;

struct ReplayError {
  int line = 0;
  std::string message;
};

// Reads a replay; on failure the error names the line. A UTF-8 byte-order mark at the start is
// skipped.
std::optional<Replay> ParseReplay(std::istream& in, ReplayError& error);
std::string FormatReplay(const Replay& replay);
// One event's line, without its line feed, as FormatReplay writes it.
std::string FormatEvent(const ReplayEvent& e);

// A name a shot or dump may write in the output folder: a plain, visible file name (no folder,
// no leading dot, no control character) ending in the extension of its kind, ".png" or ".json".
bool IsOutputName(const std::string& name, const std::string& extension);

// Cell code of a scenario letter, or -1.
std::int32_t CellOfLetter(char c);
// "down", "move" or "up"; nothing for any other word.
const char* MouseName(MouseAction action);
std::optional<MouseAction> MouseOfName(const std::string& name);
// "Left", "Right", "Space" or a letter A to Z; -1 when unknown.
int KeyOfName(const std::string& name);
std::string NameOfKey(int vk);

}  // namespace mv
