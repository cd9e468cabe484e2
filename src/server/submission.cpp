/*
 * Turns a request body into a Submission and a recording's text into a Replay, and refuses either
 * with a Problem that carries the HTTP status and the words. ParseSubmission checks only the JSON
 * shape, the board, whether a token is there, and the name. ReadRecording parses the replay and
 * then refuses anything a recording made by playing would not hold. The service calls the first,
 * looks the recording up by its digest, and only then calls the second, so a recording that is
 * already known is never parsed.
 */
#include "server/submission.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "server/names.h"

namespace mv::server {

namespace {

// Sets the problem and returns nullopt, which converts to any std::optional, so one call serves as
// the return of both readers.
std::nullopt_t Refuse(Problem& problem, int status, std::string message) {
  problem = {status, std::move(message)};
  return std::nullopt;
}

// The string member of the object, or nothing when it is missing or not a string.
const std::string* Text(const nlohmann::json& body, const char* key) {
  const auto member = body.find(key);
  if (member == body.end() || !member->is_string()) return nullptr;
  return member->get_ptr<const std::string*>();
}

// The first line that no recording made by playing holds, and why; nothing when there is none.
std::optional<Problem> NotPlayed(const Replay& replay) {
  const auto refuse = [](std::string why) { return Problem{422, std::move(why)}; };
  // Each scenario line is checked in turn, and the first one found decides the message a recording
  // with several of them gets.
  if (!replay.well.empty()) return refuse("the recording sets up the well (well lines)");
  if (!replay.queue.empty()) return refuse("the recording chooses its blocks (queue lines)");
  if (!replay.sets.empty()) return refuse("the recording sets the game's variables (set lines)");
  if (!replay.sound || !replay.best)
    return refuse("the recording lacks the sound and best lines a recording starts with");
  for (const ReplayEvent& e : replay.events) {
    const std::string line = "line " + std::to_string(e.line) + ": ";
    // Events are checked in order, so the message names the line of the first event that is
    // refused.
    if (e.kind == ReplayEvent::Kind::Shot || e.kind == ReplayEvent::Kind::Dump)
      return refuse(line + "a recording writes no pictures or dumps");
    // The window takes P for the pause command, which a recording holds as that command.
    const bool key = e.kind == ReplayEvent::Kind::KeyDown || e.kind == ReplayEvent::Kind::KeyUp;
    if (key && e.vk == 'P') return refuse(line + "a recording holds the pause as a menu command");
  }
  return std::nullopt;
}

}  // namespace

const char* BoardName(Board board) { return board == Board::Daily ? "daily" : "all"; }

std::optional<Submission> ParseSubmission(std::string_view body, Problem& problem) {
  // The size is checked before parsing, so a body past the bound is never parsed.
  if (body.size() > kMaxSubmissionBytes)
    return Refuse(problem, 413, "the request is larger than a submission can be");
  // Parsing with no callback and exceptions turned off returns a discarded value on malformed text
  // instead of throwing.
  const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
  if (json.is_discarded() || !json.is_object())
    return Refuse(problem, 400, "the body is not a JSON object");
  const std::string* name = Text(json, "name");
  const std::string* board = Text(json, "board");
  const std::string* recording = Text(json, "replay");
  const std::string* token = Text(json, "token");
  // The token may be absent at this point; only the daily board requires it, below.
  if (!name || !board || !recording)
    return Refuse(problem, 400, "name, board and replay are strings the submission needs");
  Submission submission;
  // The board defaults to All, so "all" needs no branch of its own, and any other string is
  // refused.
  if (*board == "daily")
    submission.board = Board::Daily;
  else if (*board != "all")
    return Refuse(problem, 400, "board is \"daily\" or \"all\"");
  if (submission.board == Board::Daily && !token)
    return Refuse(problem, 400, "a game of the day needs the day's token");
  std::string why;
  std::optional<std::string> tableName = TableName(*name, why);
  // The JSON was well formed, so a name that TableName rejects is refused with 422 and its reason.
  if (!tableName) return Refuse(problem, 422, why);
  submission.name = std::move(*tableName);
  if (token) submission.token = *token;
  submission.recording = *recording;
  return submission;
}

std::optional<Replay> ReadRecording(const std::string& text, Problem& problem) {
  // A recording within the body's bound may still pass the replay reader's own, smaller-or-larger
  // bound, which is checked separately.
  if (text.size() > kMaxReplayBytes)
    return Refuse(problem, 413, "the recording is larger than a replay can be");
  std::istringstream in(text);
  ReplayError error;
  std::optional<Replay> replay = ParseReplay(in, error);
  // The parser's line number leads the message.
  if (!replay)
    return Refuse(problem, 400, "line " + std::to_string(error.line) + ": " + error.message);
  if (const auto refused = NotPlayed(*replay)) {
    problem = *refused;
    return std::nullopt;
  }
  return replay;
}

}  // namespace mv::server
