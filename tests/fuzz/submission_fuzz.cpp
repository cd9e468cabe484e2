// Any bytes as the body of a submitted game: the request is read or refused with a status, a name
// it takes is one the tables keep as it is, and a recording it takes plays on the server's
// verifier without leaving the game's arrays.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "server/names.h"
#include "server/submission.h"
#include "server/verify.h"

namespace {
// Enough for a few minutes of play; a recording that asks for more is cut there.
constexpr std::size_t kPassLimit = 20000;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string body(reinterpret_cast<const char*>(data), size);
  mv::server::Problem problem;
  const auto submission = mv::server::ParseSubmission(body, problem);
  if (!submission) {
    if (problem.status != 400 && problem.status != 413 && problem.status != 422) std::abort();
    return 0;
  }
  std::string why;
  if (mv::server::TableName(submission->name, why) != submission->name) std::abort();
  const auto replay = mv::server::ReadRecording(submission->recording, problem);
  if (replay) mv::server::VerifyRecording(*replay, kPassLimit);
  return 0;
}
