// What a player sends with a game: a name, the table it is for, today's token and the recording's
// text. The score is never sent: the server plays the recording and takes it from the game.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/replay_file.h"

namespace mv::server {

// A request's body: a recording of a long game and its JSON escapes, with room to spare.
constexpr std::size_t kMaxSubmissionBytes = 2 * 1024 * 1024;

enum class Board { All, Daily };
const char* BoardName(Board board);

struct Submission {
  std::string name;  // as the tables keep it (names.h)
  Board board = Board::All;
  std::string token;  // today's game only
  std::string recording;
};

// Why a request is refused: the HTTP status and the words of the answer.
struct Problem {
  int status = 400;
  std::string message;
};

// Reads a request's body: a JSON object with the name, the table, the token and the recording.
std::optional<Submission> ParseSubmission(std::string_view body, Problem& problem);

// Reads a recording within the reader's bounds and takes only what the desktop's --record writes:
// a seed, the settings the game started with and the player's inputs, without any scenario line
// or output.
std::optional<Replay> ReadRecording(const std::string& text, Problem& problem);

}  // namespace mv::server
