// The server's rules without HTTP: names, today's seed and token, the rate limit, what a
// submission and a recording may be, and what playing a recording finds.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>

#include "server/daily.h"
#include "server/names.h"
#include "server/rate_limit.h"
#include "server/recordings.h"
#include "server/server_process.h"
#include "server/submission.h"
#include "server/verify.h"

namespace mv::server {
namespace {

using test::PlayedRecording;
using test::Replaced;
using test::WithLine;

// `TableName` gives the kept name, or nothing with `why` filled. The loop checks that `why` is
// empty exactly when a name is kept. Cases cover trimming, composition, the limit of 20 (21
// refused), controls, direction marks, bad UTF-8 and private use.
TEST(TableName, KeepsPrintableTextInComposedForm) {
  struct Case {
    std::string raw;
    std::optional<std::string> kept;
  } cases[] = {
      {"Ann", "Ann"},
      {"  Ann Lee  ", "Ann Lee"},
      {"e\xcc\x81t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},  // e + combining acute becomes é
      {"\xe3\x83\x97\xe3\x83\xac\xe3\x82\xa4\xe3\x83\xa4\xe3\x83\xbc", "\xe3\x83\x97\xe3\x83\xac\xe3\x82\xa4\xe3\x83\xa4\xe3\x83\xbc"},
      {"<b>&amp;</b>", "<b>&amp;</b>"},  // kept as written: every answer escapes it
      {std::string(20, 'x'), std::string(20, 'x')},
      {std::string(21, 'x'), std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"a\tb", std::nullopt},
      {"a\nb", std::nullopt},
      {"evil\xe2\x80\xaeman", std::nullopt},  // right-to-left override
      {"a\xe2\x81\xa6" "b", std::nullopt},    // left-to-right isolate
      {"\xff\xfe", std::nullopt},             // not UTF-8
      {"\xed\xa0\x80", std::nullopt},         // a surrogate written as UTF-8
      {"a\xee\x80\x80", std::nullopt},        // private use
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(TableName(c.raw, why), c.kept) << c.raw;
    EXPECT_EQ(why.empty(), c.kept.has_value()) << c.raw;
  }
}

// Seeds differ by date and by secret. A token is its issue time, then '.', then a signature.
// Changing the first digit, cutting two characters or swapping the time before '.' must all fail
// `Issued`, as must a token checked with another secret.
TEST(DailyKeys, SeedsAndTokensHoldOnlyWithTheSecret) {
  const DailyKeys keys(std::string(32, 'k')), other(std::string(32, 'o'));
  EXPECT_EQ(keys.Seed("2026-12-13"), keys.Seed("2026-12-13"));
  EXPECT_NE(keys.Seed("2026-12-13"), keys.Seed("2026-12-14"));
  EXPECT_NE(keys.Seed("2026-12-13"), other.Seed("2026-12-13"));

  const std::string token = keys.Token(1'765'600'000'123);
  EXPECT_EQ(keys.Issued(token), 1'765'600'000'123);
  EXPECT_EQ(other.Issued(token), std::nullopt);
  std::string later = token;
  later[0] = '2';  // issued at another time, with the first one's signature
  for (const std::string& bad : {later, token.substr(0, token.size() - 2), std::string("."),
                                 std::string("12.34"), "-1" + token.substr(token.find('.'))})
    EXPECT_EQ(keys.Issued(bad), std::nullopt) << bad;
}

// `Open` makes the file with mode 0600 and on a second call reads the same secret, so the seeds
// match. Once the file is readable by others, `Open` refuses and says why.
TEST(DailyKeys, TheSecretIsMadeOnceAndKeptPrivate) {
  test::TempFolder folder;
  const auto file = folder.Path() / "secret";
  std::string why;
  const auto first = DailyKeys::Open(file, why);
  ASSERT_TRUE(first) << why;
  struct stat st {};
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const auto again = DailyKeys::Open(file, why);
  ASSERT_TRUE(again) << why;
  EXPECT_EQ(first->Seed("2026-01-01"), again->Seed("2026-01-01"));

  chmod(file.c_str(), 0644);
  EXPECT_FALSE(DailyKeys::Open(file, why));
  EXPECT_NE(why.find("only its owner"), std::string::npos) << why;
}

// Times are ms since 1970. 1'765'670'400'000 is 20436 days of 86'400'000 ms exactly, so one ms
// earlier is still the day before. `IsDate` needs two-digit fields, a real day (no 29 February in
// 2023), and nothing after.
TEST(Dates, AreUtcDaysWrittenInFull) {
  EXPECT_EQ(UtcDate(0), "1970-01-01");
  EXPECT_EQ(UtcDate(1'765'670'399'999), "2025-12-13");
  EXPECT_EQ(UtcDate(1'765'670'400'000), "2025-12-14");
  EXPECT_TRUE(IsDate("2024-02-29"));
  for (const char* bad : {"2023-02-29", "2024-13-01", "2024-1-01", "2024-01-01x", "abcd-ef-gh", ""})
    EXPECT_FALSE(IsDate(bad)) << bad;
}

// A rate of 2 a minute allows two at once, then one more each 30 s. At 0 ms the third is refused
// with `retry` set to 30, while "b" has its own allowance. At 29'000 "a" is still refused, and at
// 30'000 one has refilled.
TEST(RateLimit, RefillsAtItsRateForEachAddress) {
  RateLimit limit(2);  // one every 30 s
  int retry = 0;
  EXPECT_TRUE(limit.Take("a", 0, retry));
  EXPECT_TRUE(limit.Take("a", 0, retry));
  EXPECT_FALSE(limit.Take("a", 0, retry));
  EXPECT_EQ(retry, 30);
  EXPECT_TRUE(limit.Take("b", 0, retry));
  EXPECT_FALSE(limit.Take("a", 29'000, retry));
  EXPECT_TRUE(limit.Take("a", 30'000, retry));
}

// 400 is for text that is not the expected object, lacks a field, has a wrong type, names an
// unknown board or is a daily without a token. 422 is for a readable but unacceptable name. A body
// of spaces one byte over `kMaxSubmissionBytes` gives 413, not 400, so size is checked before
// parsing.
TEST(Submission, ReadsItsFieldsAndRefusesTheRest) {
  struct Case {
    std::string body;
    int status;  // 0: read
  } cases[] = {
      {R"({"name":"Ann","board":"all","replay":"x"})", 0},
      {R"({"name":"Ann","board":"daily","token":"t","replay":"x"})", 0},
      {R"({"name":"Ann","board":"daily","replay":"x"})", 400},
      {R"({"name":"Ann","board":"weekly","replay":"x"})", 400},
      {R"({"name":"Ann","board":"all"})", 400},
      {R"({"name":7,"board":"all","replay":"x"})", 400},
      {R"({"name":"Ann","board":"all","replay":"x",)", 400},
      {R"(["Ann"])", 400},
      {"\xff", 400},
      {R"({"name":"\u202eAnn","board":"all","replay":"x"})", 422},
      {R"({"name":"","board":"all","replay":"x"})", 422},
      {std::string(kMaxSubmissionBytes + 1, ' '), 413},
  };
  for (const Case& c : cases) {
    Problem problem;
    const auto s = ParseSubmission(c.body, problem);
    EXPECT_EQ(s ? 0 : problem.status, c.status) << c.body.substr(0, 80);
  }
}

TEST(ReadRecording, TakesOnlyWhatARecordingHolds) {
  const std::string played = PlayedRecording();
  struct Case {
    std::string text;
    int status;  // 0: taken
    std::string words;
  } cases[] = {
      {played, 0, ""},
      {Replaced(played, "@0 ", "@0 menu STARTG garbage"), 400, "line 8: unknown event"},
      {WithLine(played, "well 1 RRR...."), 422, "well lines"},
      {WithLine(played, "queue 5"), 422, "queue lines"},
      {WithLine(played, "set PowerLevel 9"), 422, "set lines"},
      {Replaced(played, "best ", ""), 422, "sound and best"},
      {WithLine(played, "@0 dump a.json"), 422, "line 8: a recording writes no pictures"},
      {WithLine(played, "@0 down P"), 422, "pause"},
  };
  for (const Case& c : cases) {
    Problem problem;
    const auto replay = ReadRecording(c.text, problem);
    EXPECT_EQ(replay ? 0 : problem.status, c.status) << c.words;
    // For the accepted case `words` is empty, so `find` returns 0 and the check holds.
    EXPECT_NE(problem.message.find(c.words), std::string::npos) << problem.message;
  }
}

// Parses with `ParseReplay` directly, skipping the submission rules, then plays within `budget`.
// When parsing fails, the test is marked failed and an empty `Verdict` is returned.
Verdict Verified(const std::string& text, std::size_t budget = kVerifyPassBudget) {
  std::istringstream in(text);
  ReplayError error;
  const auto replay = ParseReplay(in, error);
  EXPECT_TRUE(replay) << error.message;
  return replay ? VerifyRecording(*replay, budget) : Verdict{};
}

TEST(Verify, PlaysTheGameToItsEnd) {
  const Verdict v = Verified(PlayedRecording());
  // 81'550 is the QUIT event's tick, and the game must end before it.
  ASSERT_EQ(v.kind, Verdict::Kind::Played) << Reason(v.kind);
  // What the desktop's runner reaches for the same file (tests/server/desktop_score.sh).
  EXPECT_EQ(v.game.score, 4000);
  EXPECT_GT(v.game.lengthMs, 60'000u);
  EXPECT_LT(v.game.lengthMs, 81'550u);

  const Verdict stopped = Verified(test::StoppedGame(7, 1500));
  ASSERT_EQ(stopped.kind, Verdict::Kind::Played);
  EXPECT_EQ(stopped.game.score, 0);
  // The length is the STOPG tick, 1500, not the end event at 1600.
  EXPECT_EQ(stopped.game.lengthMs, 1500u);
}

TEST(Verify, FindsWhatATamperedRecordingReallyIs) {
  const std::string played = PlayedRecording();
  // Cut short before the end.
  EXPECT_EQ(Verified(played.substr(0, played.find("@40430"))).kind, Verdict::Kind::NoGameEnd);
  // Another seed deals other blocks: the same keys make another game.
  const Verdict reseeded = Verified(Replaced(played, "seed ", "seed 1"));
  // Passes if any of kind, score or length differs from the real game.
  EXPECT_TRUE(reseeded.kind != Verdict::Kind::Played || reseeded.game.score != 4000 ||
              reseeded.game.lengthMs != Verified(played).game.lengthMs);
  // A second game after the first.
  const std::string twice = Replaced(played, "@81550 menu QUIT", "@81550 menu STARTG");
  EXPECT_EQ(Verified(twice).kind, Verdict::Kind::SecondGame);
  // A game that goes on past the budget.
  EXPECT_EQ(Verified(played, 1000).kind, Verdict::Kind::OverBudget);
}

}  // namespace
}  // namespace mv::server
