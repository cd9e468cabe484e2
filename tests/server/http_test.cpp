// The real server over HTTP on the loopback, on SQLite, or on PostgreSQL when the test runs inside
// pg_virtualenv (tests/server/with_postgres.sh): the same answers from either store.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "server/recordings.h"
#include "server/server_process.h"

namespace mv::test {
namespace {

using nlohmann::json;

// Every wait is for a condition, within this bound.
constexpr auto kPatience = std::chrono::seconds(120);

// What one request came back with. When no response arrives at all, such as after the server was
// killed, status stays 0 and the other fields stay empty. A body that is not JSON parses to a
// discarded value instead of throwing, and `text` still holds it as sent.
struct Answer {
  int status = 0;
  json body;
  std::string text;
  std::string retryAfter;
};

// Each test gets a fresh state folder, and every server it starts shares that folder and so the
// same database. `servers_` is declared after `state_`, so the servers are destroyed, and thus
// stopped, before the folder is removed.
class Http : public ::testing::Test {
 protected:
  // On PostgreSQL the table outlives a test, so it is dropped before each one. This keeps every
  // board empty at the start.
  void SetUp() override { ClearPostgres(); }

  // A non-empty `extra` replaces the default rather than adding to it, so the rate limit's own
  // test really runs at its low rate. The returned reference stays valid as more servers are
  // added, because the vector holds pointers.
  ServerProcess& Start(std::vector<std::string> extra = {}) {
    // Enough submissions a minute for every test but the rate limit's own.
    if (extra.empty()) extra = {"--submissions-per-minute", "100000"};
    servers_.push_back(
        std::make_unique<ServerProcess>(state_.Path(), TestDatabase(state_.Path()), extra));
    return *servers_.back();
  }

  // A new client for each call, so calls from several threads share nothing.
  static Answer Get(const ServerProcess& server, const std::string& path) {
    httplib::Client client("127.0.0.1", server.Port());
    return Read(client.Get(path.c_str()));
  }

  // Waits up to 120 s for an answer. A request that gets none reads as status 0 through `Read`.
  static Answer Post(const ServerProcess& server, const std::string& body) {
    httplib::Client client("127.0.0.1", server.Port());
    client.set_read_timeout(120, 0);
    return Read(client.Post("/api/games", body, "application/json"));
  }

  // The token field is added only when given, so submissions to "all" carry none.
  static std::string Body(const std::string& name, const std::string& recording,
                          const std::string& board = "all", const std::string& token = "") {
    json body = {{"name", name}, {"board", board}, {"replay", recording}};
    if (!token.empty()) body["token"] = token;
    return body.dump();
  }

  TempFolder state_;
  std::vector<std::unique_ptr<ServerProcess>> servers_;

 private:
  // `allow_exceptions` is false, so a body that is not JSON leaves `body` discarded rather than
  // failing the test here.
  static Answer Read(const httplib::Result& result) {
    Answer a;
    if (!result) return a;
    a.status = result->status;
    a.text = result->body;
    a.body = json::parse(result->body, nullptr, false);
    a.retryAfter = result->get_header_value("Retry-After");
    return a;
  }
};

// The name mixes markup, quotes, an ampersand and two UTF-8 bytes. It must come back byte for byte
// once the JSON is read, yet never appear unescaped in the text.
TEST_F(Http, EntersAPlayedGameOnceAndShowsIt) {
  ServerProcess& server = Start();
  const std::string played = PlayedRecording();
  const std::string name = "<b>\"Ann\" & \xc3\xa9</b>";
  const Answer first = Post(server, Body(name, played));
  ASSERT_EQ(first.status, 201) << first.text;
  EXPECT_EQ(first.body["score"], 4000);
  EXPECT_EQ(first.body["rank"], 1);

  // The same recording again, under any name, is the same entry.
  const Answer again = Post(server, Body("Bob", played));
  // 200 rather than 201: nothing new was entered, and the id is the first one's.
  EXPECT_EQ(again.status, 200) << again.text;
  EXPECT_EQ(again.body["id"], first.body["id"]);

  const Answer board = Get(server, "/api/boards/all");
  ASSERT_EQ(board.status, 200);
  ASSERT_EQ(board.body["entries"].size(), 1u) << board.text;
  const json& entry = board.body["entries"][0];
  EXPECT_EQ(entry["name"], name);  // escaped in the JSON text, the same once read
  EXPECT_EQ(board.text.find("\"Ann\""), std::string::npos);
  EXPECT_EQ(entry["score"], 4000);
  EXPECT_EQ(entry["rank"], 1);
  // The recorded game lasts over a minute; the verifier's own test bounds it the same way.
  EXPECT_GT(entry["length_ms"], 60000);
  EXPECT_TRUE(entry.contains("power_level") && entry.contains("date"));

  // The id is read as a number and written back as text for the path.
  const std::string id = std::to_string(first.body["id"].get<long>());
  const Answer recording = Get(server, "/api/games/" + id + "/replay");
  EXPECT_EQ(recording.status, 200);
  EXPECT_EQ(recording.text, played);
  // Both an unknown game id and an unknown board name answer 404.
  EXPECT_EQ(Get(server, "/api/games/99999/replay").status, 404);
  EXPECT_EQ(Get(server, "/api/boards/weekly").status, 404);
}

// Each case pairs a body with its status and a phrase the error must contain. 400 is for text that
// cannot be read at all, 422 for a readable recording or name the rules refuse, and 413 for a body
// over the size limit.
TEST_F(Http, RefusesWhatIsNotAWholePlayedGame) {
  ServerProcess& server = Start();
  const std::string played = PlayedRecording();
  struct Case {
    std::string body;
    int status;
    std::string words;
  } cases[] = {
      {"{", 400, "JSON"},
      {Body("Ann", "morvandelsik-replay 2\nseed x\n"), 400, "line 2"},
      {Body("Ann", WithLine(played, "well 1 RRRR...")), 422, "well"},
      {Body("Ann", WithLine(played, "set Score 99999")), 422, "set"},
      {Body("Ann", played.substr(0, played.find("@40430"))), 422, "no game's end"},
      {Body("Ann", Replaced(played, "@81550 menu QUIT", "@81550 menu STARTG")), 422, "more than one"},
      {Body("a\x01", played), 422, "control"},
      {Body("Ann", std::string(3 * 1024 * 1024, '#')), 413, "larger"},
  };
  for (const Case& c : cases) {
    const Answer a = Post(server, c.body);
    EXPECT_EQ(a.status, c.status) << c.words << ": " << a.text;
    EXPECT_NE(a.body.value("error", "").find(c.words), std::string::npos) << a.text;
  }
  // No refused body left an entry behind.
  EXPECT_TRUE(Get(server, "/api/boards/all").body["entries"].empty());
}

// Refusals are checked first, with a token just issued; the one good game is then retried until
// enough time has passed since that token.
TEST_F(Http, TodaysGameNeedsItsSeedItsTokenAndTheTimeToPlayIt) {
  ServerProcess& server = Start();
  const Answer daily = Get(server, "/api/daily");
  ASSERT_EQ(daily.status, 200);
  const std::string date = daily.body["date"], token = daily.body["token"];
  const unsigned seed = daily.body["seed"];
  // Asking twice the same day gives the same seed.
  EXPECT_EQ(Get(server, "/api/daily").body["seed"], seed);

  struct Case {
    std::string recording, token;
    std::string words;
  } refused[] = {
      {StoppedGame(seed, 600000), token, "sooner"},
      {StoppedGame(seed + 1, 500), token, "seed"},
      {StoppedGame(seed, 500), token.substr(0, token.size() - 1) + "0", "token"},
      {StoppedGame(seed, 500), "1." + token.substr(token.find('.') + 1), "token"},
  };
  for (const Case& c : refused) {
    const Answer a = Post(server, Body("Ann", c.recording, "daily", c.token));
    EXPECT_EQ(a.status, 422) << a.text;
    EXPECT_NE(a.body.value("error", "").find(c.words), std::string::npos) << a.text;
  }

  // A game of half a second is taken once half a second has passed since the token.
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  Answer taken;
  // The half-second game is refused with 422 until 500 ms have passed since the token. Only that
  // status is retried, so any other answer ends the loop at once.
  do {
    taken = Post(server, Body("Ann", StoppedGame(seed, 500), "daily", token));
  } while (taken.status == 422 && std::chrono::steady_clock::now() < deadline);
  ASSERT_EQ(taken.status, 201) << taken.text;

  const Answer board = Get(server, "/api/boards/daily/" + date);
  ASSERT_EQ(board.body["entries"].size(), 1u) << board.text;
  EXPECT_EQ(board.body["entries"][0]["date"], date);
  // The daily entry appears on its own date's board only. It is on no other day's board and not on
  // the all-time board, and 2000-02-30 is no date, so it answers 404.
  EXPECT_TRUE(Get(server, "/api/boards/daily/2000-01-01").body["entries"].empty());
  EXPECT_TRUE(Get(server, "/api/boards/all").body["entries"].empty());
  EXPECT_EQ(Get(server, "/api/boards/daily/2000-02-30").status, 404);
}

// Two per minute. The malformed bodies still count, so the limit is taken before the body is read.
TEST_F(Http, AnAddressSubmitsNoFasterThanItsRate) {
  ServerProcess& server = Start({"--submissions-per-minute", "2"});
  EXPECT_EQ(Post(server, "{").status, 400);
  EXPECT_EQ(Post(server, "{").status, 400);
  const Answer third = Post(server, "{");
  EXPECT_EQ(third.status, 429) << third.text;
  // 60 s shared by 2 submissions gives one every 30 s, so the third waits 30.
  EXPECT_EQ(third.retryAfter, "30");
  EXPECT_EQ(Get(server, "/api/boards/all").status, 200);  // reading is not limited
}

// Two processes on one store. Dedup, ranks and the daily seed must agree whichever one answers.
TEST_F(Http, ServersOverOneDatabaseGiveTheSameAnswers) {
  ServerProcess& a = Start();
  ServerProcess& b = Start();
  const std::string played = PlayedRecording();
  const Answer entered = Post(a, Body("Ann", played));
  ASSERT_EQ(entered.status, 201) << entered.text;
  const Answer stopped = Post(b, Body("Bob", StoppedGame(3, 200)));
  ASSERT_EQ(stopped.status, 201) << stopped.text;
  // The stopped game scores 0, so it ranks below the played game's 4000.
  EXPECT_EQ(stopped.body["rank"], 2);
  // Sent through the other server, the same recording still finds the entry made through the
  // first.
  EXPECT_EQ(Post(b, Body("Cy", played)).body["id"], entered.body["id"]);
  // These paths assume the two entries got ids 1 and 2; the text of each must be identical from
  // both servers.
  for (const char* path : {"/api/boards/all", "/api/games/1/replay", "/api/games/2/replay"})
    EXPECT_EQ(Get(a, path).text, Get(b, path).text) << path;
  EXPECT_EQ(Get(a, "/api/daily").body["seed"], Get(b, "/api/daily").body["seed"]);
}

// Each entry acknowledged before the server was killed is there after it starts again.
TEST_F(Http, AKillUnderLoadLosesNoAcknowledgedGame) {
  ServerProcess& server = Start();
  const std::string played = PlayedRecording();
  // 4 clients each post 15, giving 60 submissions. The server is killed once 12 have been
  // acknowledged.
  constexpr int kClients = 4, kEach = 15, kKillAfter = 12;
  std::mutex mutex;
  std::set<long> acknowledged;
  std::atomic<int> count = 0;
  std::vector<std::thread> clients;
  for (int c = 0; c < kClients; ++c)
    clients.emplace_back([&, c] {
      for (int i = 0; i < kEach; ++i) {
        // `Copy` with `c * kEach + i` numbers the posts 0 to 59. Each is therefore a distinct
        // recording and a new entry, not a duplicate answered 200.
        const Answer a = Post(server, Body("Ann", Copy(played, c * kEach + i)));
        if (a.status == 0) return;  // the server is gone
        // Only a 201 counts as acknowledged; any other answer is neither recorded nor counted.
        if (a.status != 201) continue;
        std::lock_guard lock(mutex);
        acknowledged.insert(a.body["id"].get<long>());
        ++count;
      }
    });
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  // Polls the count every 10 ms, bounded by `kPatience`.
  while (count < kKillAfter && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // SIGKILL gives the server no chance to finish anything. Whatever it acknowledged must already
  // be stored.
  server.Kill();
  for (std::thread& t : clients) t.join();
  // Fewer than 12 here means the deadline passed before the kill point was reached.
  ASSERT_GE(acknowledged.size(), static_cast<std::size_t>(kKillAfter));

  // A new server on the same folder and database.
  ServerProcess& again = Start();
  const Answer board = Get(again, "/api/boards/all");
  ASSERT_EQ(board.status, 200) << board.text;
  std::set<long> listed;
  for (const json& e : board.body["entries"]) listed.insert(e["id"].get<long>());
  // Every acknowledged id must be both listed and playable back.
  for (long id : acknowledged) {
    EXPECT_TRUE(listed.count(id)) << id;
    EXPECT_EQ(Get(again, "/api/games/" + std::to_string(id) + "/replay").status, 200) << id;
  }
}

// A client that sends half a request and nothing more is cut off, and others are served meanwhile.
TEST_F(Http, ASlowClientTimesOut) {
  ServerProcess& server = Start();
  // A raw socket is needed, because an HTTP client would never send a request that stops halfway.
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<std::uint16_t>(server.Port()));
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
  // The request claims 100 bytes of body but sends only one.
  const std::string half = "POST /api/games HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n{";
  ASSERT_EQ(write(fd, half.data(), half.size()), static_cast<ssize_t>(half.size()));
  // The hanging request must not keep other clients waiting.
  EXPECT_EQ(Get(server, "/api/boards/all").status, 200);
  pollfd p{fd, POLLIN, 0};
  // The socket becomes readable once the server answers or closes it. The test fails if neither
  // happens within `kPatience`.
  ASSERT_EQ(poll(&p, 1, static_cast<int>(kPatience.count() * 1000)), 1);
  char buffer[512];
  // Drains until the server closes the connection (read returns 0) or reading fails.
  while (read(fd, buffer, sizeof buffer) > 0) {
  }
  close(fd);
}

}  // namespace
}  // namespace mv::test
