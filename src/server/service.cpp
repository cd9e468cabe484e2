/*
 * Binds the HTTP routes to the store, the daily keys, the rate limit and the verifier pool, and
 * writes every answer except a recording's text as JSON. A submission passes, in order, the
 * per-address limit, the JSON parse, a lookup by the recording's digest, the recording's own
 * checks, the day's token and seed, a verifier thread that plays it, and a check of the game's
 * length against the token's time, before the store enters it. Mount sets the read bounds and the
 * request thread pool along with the routes. The handlers share the store, the limit and the pool,
 * and they run on many request threads at once.
 */
#include "server/service.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "server/text.h"

namespace mv::server {

namespace {

using nlohmann::json;

// A slow client is cut off after this long without a byte either way.
constexpr time_t kIoTimeoutS = 5;
// Threads that answer requests, on top of those a submission may hold while it waits.
constexpr std::size_t kReadThreads = 16;

// Milliseconds on the monotonic clock, used only for the rate limit, so a wall clock set back or
// forward cannot refill or drain the buckets.
std::int64_t SteadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Every answer goes through here: it is never cached, and the dump replaces invalid UTF-8 instead
// of throwing, so a name or message with bad bytes still yields a body.
void Answer(httplib::Response& res, int status, const json& body) {
  res.status = status;
  res.set_header("Cache-Control", "no-store");
  res.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace),
                  "application/json; charset=utf-8");
}

void Refuse(httplib::Response& res, const Problem& problem) {
  Answer(res, problem.status, {{"error", problem.message}});
}

// The JSON of one table row; powerPeak goes out as power_level and day goes out as date.
json EntryJson(const Entry& e) {
  return {{"rank", e.rank},       {"id", e.id},
          {"name", e.name},       {"score", e.score},
          {"power_level", e.powerPeak}, {"length_ms", e.lengthMs},
          {"date", e.day}};
}

}  // namespace

// limit_ and pool_ are built from options_ after it has been moved in, which works because the
// class declares them after options_.
Service::Service(Store& store, const DailyKeys& keys, ServiceOptions options)
    : store_(store),
      keys_(keys),
      options_(std::move(options)),
      limit_(options_.submissionsPerMinute),
      pool_(options_.verifyThreads, options_.verifyQueue) {}

// Example: with 16 read threads and a pool whose capacity is C, the server runs 16 + C request
// threads, so even with C submissions blocked on their verdicts, 16 are left for reads.
std::size_t Service::RequestThreads() const { return kReadThreads + pool_.Capacity(); }

void Service::Mount(httplib::Server& server) {
  server.set_read_timeout(kIoTimeoutS, 0);
  server.set_write_timeout(kIoTimeoutS, 0);
  server.set_keep_alive_timeout(kIoTimeoutS);
  // The library itself refuses a body past kMaxSubmissionBytes with 413 before Submit runs; the
  // error handler below gives that answer a JSON body.
  server.set_payload_max_length(kMaxSubmissionBytes);
  const std::size_t threads = RequestThreads();
  // The library calls this factory for its task queue, so every request runs on one of
  // RequestThreads() threads.
  server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  server.set_default_headers({{"X-Content-Type-Options", "nosniff"}});

  server.Get("/api/daily", [this](const httplib::Request&, httplib::Response& res) { Daily(res); });
  server.Post("/api/games",
              [this](const httplib::Request& req, httplib::Response& res) { Submit(req, res); });
  // The parentheses capture the board name into matches[1]; the daily route also captures the day
  // into matches[2], and Board tells the two routes apart by how many matches there are.
  server.Get("/api/boards/(all)",
             [this](const httplib::Request& req, httplib::Response& res) { Board(req, res); });
  server.Get("/api/boards/(daily)/([0-9-]+)",
             [this](const httplib::Request& req, httplib::Response& res) { Board(req, res); });
  // At most 18 digits, so the id always fits the 64-bit range of std::stoll in Recording.
  server.Get("/api/games/([0-9]{1,18})/replay",
             [this](const httplib::Request& req, httplib::Response& res) { Recording(req, res); });
  // The web edition's files are served from the root only when a directory is given.
  if (!options_.webRoot.empty()) server.set_mount_point("/", options_.webRoot.string());

  // Whatever the library answers itself (no such page, a body past the bound) says so in JSON too.
  server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    // A body that is already set is kept, so only the library's own bare error answers are
    // rewritten.
    if (!res.body.empty()) return;
    const char* what = res.status == 413   ? "the request is larger than a submission can be"
                       : res.status == 404 ? "no such page"
                                           : "the request cannot be answered";
    Answer(res, res.status, {{"error", what}});
  });
  server.set_exception_handler(
      [](const httplib::Request& req, httplib::Response& res, std::exception_ptr error) {
        std::string what = "unknown";
        try {
          std::rethrow_exception(error);
        } catch (const std::exception& e) {
          what = e.what();
        }
        // Whatever was thrown, the method, the path and the message are logged to stderr, and the
        // client gets 503 with the words for tables that cannot be reached.
        std::fprintf(stderr, "morvandelsik-server: %s %s: %s\n", req.method.c_str(),
                     req.path.c_str(), what.c_str());
        Answer(res, 503, {{"error", "the tables cannot be reached: try again later"}});
      });
}

void Service::Daily(httplib::Response& res) const {
  // The date, the seed and the token all come from one reading of the clock, so they agree even
  // across midnight UTC.
  const WallMs now = options_.now();
  const std::string date = UtcDate(now);
  Answer(res, 200, {{"date", date}, {"seed", keys_.Seed(date)}, {"token", keys_.Token(now)}});
}

std::optional<std::string> Service::DayOf(const Submission& s, const Replay& replay,
                                          WallMs& issued, Problem& problem) const {
  // The all-time table needs no token: its game counts for today's date, and issued is left
  // untouched.
  if (s.board == Board::All) return UtcDate(options_.now());
  const std::optional<WallMs> time = keys_.Issued(s.token);
  const WallMs now = options_.now();
  // Refused when the token does not read, was issued in the future, or is older than
  // kTokenLifetimeMs; a token issued at T is taken until T + kTokenLifetimeMs inclusive.
  if (!time || *time > now || now - *time > kTokenLifetimeMs) {
    problem = {422, "the day's token is not valid: ask /api/daily for a new one"};
    return std::nullopt;
  }
  issued = *time;
  // The day is the token's, not today's: a game begun just before midnight UTC with that day's
  // token still counts for that day and is checked against that day's seed.
  const std::string day = UtcDate(issued);
  if (replay.seed != keys_.Seed(day)) {
    problem = {422, "the recording is not of the day's game: its seed is another"};
    return std::nullopt;
  }
  return day;
}

void Service::Submit(const httplib::Request& req, httplib::Response& res) {
  int retryAfter = 0;
  // The limit comes first, so even a malformed body counts against the address.
  if (!limit_.Take(req.remote_addr, SteadyMs(), retryAfter)) {
    res.set_header("Retry-After", std::to_string(retryAfter));
    return Refuse(res, {429, "too many games from this address: try again in " +
                                 std::to_string(retryAfter) + " s"});
  }
  Problem problem;
  std::optional<Submission> s = ParseSubmission(req.body, problem);
  if (!s) return Refuse(res, problem);
  // A recording that is already entered is answered from the store without being read or played
  // again, so sending it again costs no verifier time.
  const std::string digest = Digest(s->recording);
  if (const std::optional<Entry> known = store_.Find(digest))
    return Answer(res, 200, {{"id", known->id}, {"score", known->score}, {"rank", known->rank}});
  std::optional<Replay> replay = ReadRecording(s->recording, problem);
  if (!replay) return Refuse(res, problem);
  WallMs issued = 0;
  const std::optional<std::string> day = DayOf(*s, *replay, issued, problem);
  if (!day) return Refuse(res, problem);

  // The pool gives no future when its queue is full; otherwise this thread blocks on get() until a
  // verifier has played the replay.
  std::optional<std::future<Verdict>> pending = pool_.Submit(std::move(*replay));
  if (!pending) {
    res.set_header("Retry-After", "1");
    return Refuse(res, {503, "every verifier is busy: try again in a moment"});
  }
  const Verdict verdict = pending->get();
  // Any verdict but Played is refused with the words that Reason gives for its kind.
  if (verdict.kind != Verdict::Kind::Played) return Refuse(res, {422, Reason(verdict.kind)});
  const PlayedGame& game = verdict.game;
  // No game arrives sooner after its token than it takes to play.
  if (s->board == Board::Daily && options_.now() - issued < WallMs{game.lengthMs})
    return Refuse(res, {422, "the game ended sooner after the day's token than it lasts"});

  // Add returns the existing entry when another request entered the same digest after the Find
  // above, so only the request that inserted it answers 201.
  const Stored stored = store_.Add({digest, s->name, BoardName(s->board), *day, game.score,
                                    game.powerPeak, game.lengthMs, s->recording});
  const Entry& e = stored.entry;
  Answer(res, stored.added ? 201 : 200, {{"id", e.id}, {"score", e.score}, {"rank", e.rank}});
}

void Service::Board(const httplib::Request& req, httplib::Response& res) const {
  const std::string board = req.matches[1];
  // The all route captures one group, so matches has two elements and the day stays empty.
  const std::string day = req.matches.size() > 2 ? std::string(req.matches[2]) : std::string();
  // The route's [0-9-]+ also lets through strings such as 1-2 or 99999, so IsDate decides which of
  // them are days.
  if (board == "daily" && !IsDate(day))
    return Refuse(res, {404, "no such day: a day is written YYYY-MM-DD"});
  json entries = json::array();
  for (const Entry& e : store_.Board(board, day)) entries.push_back(EntryJson(e));
  json answer = {{"board", board}, {"entries", entries}};
  if (board == "daily") answer["date"] = day;
  Answer(res, 200, answer);
}

void Service::Recording(const httplib::Request& req, httplib::Response& res) const {
  // The recording is sent as the stored text, not as JSON.
  const std::optional<std::string> recording = store_.Recording(std::stoll(req.matches[1]));
  if (!recording) return Refuse(res, {404, "no such game"});
  res.set_content(*recording, "text/plain; charset=utf-8");
}

}  // namespace mv::server
