// The server under load on the loopback, and what verifying a game costs.
//
//   server_load verify RECORDING [TIMES]
//       plays the recording TIMES times (default 50) on the server's verifier and says how many
//       seconds of play it verifies per second of one processor
//   server_load load PORT PID RECORDING SUBMISSIONS READS CLIENTS SECONDS
//       CLIENTS connections send SUBMISSIONS copies of the recording (each a distinct entry) and
//       READS reads of the tables and recordings, mixed, to the server on 127.0.0.1:PORT, for
//       SECONDS at most; then says the rates, the latencies, the server's peak memory (process
//       PID) and whether every acknowledged entry is there.
#include <httplib.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>
#include <vector>

#include "server/verify.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

int Verify(const char* path, int times) {
  std::istringstream in(ReadFile(path));
  mv::ReplayError error;
  const auto replay = mv::ParseReplay(in, error);
  if (!replay) {
    std::fprintf(stderr, "%s:%d: %s\n", path, error.line, error.message.c_str());
    return 2;
  }
  mv::server::Verdict verdict;
  const double start = CpuSeconds();
  for (int i = 0; i < times; ++i) verdict = mv::server::VerifyRecording(*replay);
  const double cpu = CpuSeconds() - start;
  const double played = verdict.game.lengthMs / 1000.0 * times;
  std::printf("verified %d x %.1f s of play (%zu passes each) in %.3f s of processor: "
              "%.0f game-seconds per core-second, %.1f ms a game\n",
              times, verdict.game.lengthMs / 1000.0, verdict.passes, cpu, played / cpu,
              cpu / times * 1000);
  return 0;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

long PeakMemoryKb(int pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

struct Tally {
  std::mutex mutex;
  std::vector<double> submitMs, readMs;
  std::vector<long> acknowledged;
  long busy = 0, failed = 0;
};

// Job i is a submission when it falls on the submissions' share of the mix.
bool IsSubmission(long i, long submissions, long total) {
  return (i + 1) * submissions / total != i * submissions / total;
}

int Load(int port, int pid, const char* path, long submissions, long reads, int clients,
         int seconds) {
  const std::string recording = ReadFile(path);
  // Each copy has a comment of its own before the events: the same game, another recording.
  const std::size_t split = recording.find("\n@") + 1;
  const std::string head = recording.substr(0, split), events = recording.substr(split);
  const long total = submissions + reads;
  std::atomic<long> next = 0, submitted = 0;
  Tally tally;
  const auto deadline = Clock::now() + std::chrono::seconds(seconds);
  const auto start = Clock::now();
  // A submission of a copy of its own, or a read of the table or of one of the first recordings.
  const auto Send = [&](httplib::Client& client, bool submit, long i) {
    if (!submit) {
      const std::string path =
          i % 2 ? "/api/boards/all" : "/api/games/" + std::to_string(1 + i % 50) + "/replay";
      return client.Get(path.c_str());
    }
    const long n = submitted++;
    const nlohmann::json body = {{"name", "Load " + std::to_string(n)},
                                 {"board", "all"},
                                 {"replay", head + "# load " + std::to_string(n) + "\n" + events}};
    // A busy server says so at once; the client tries again a moment later.
    for (;;) {
      httplib::Result result = client.Post("/api/games", body.dump(), "application/json");
      if (!result || result->status != 503 || Clock::now() > deadline) return result;
      {
        std::lock_guard lock(tally.mutex);
        ++tally.busy;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  };
  std::vector<std::thread> threads;
  for (int c = 0; c < clients; ++c)
    threads.emplace_back([&] {
      httplib::Client client("127.0.0.1", port);
      client.set_read_timeout(120, 0);
      client.set_keep_alive(true);
      for (long i = next++; i < total && Clock::now() < deadline; i = next++) {
        const bool submit = IsSubmission(i, submissions, total);
        const auto began = Clock::now();
        httplib::Result result = Send(client, submit, i);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
        std::lock_guard lock(tally.mutex);
        if (!result || (result->status != 200 && result->status != 201 && result->status != 404)) {
          ++tally.failed;
          continue;
        }
        (submit ? tally.submitMs : tally.readMs).push_back(ms);
        if (submit && result->status == 201)
          tally.acknowledged.push_back(nlohmann::json::parse(result->body)["id"].get<long>());
      }
    });
  for (std::thread& t : threads) t.join();
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();

  long missing = 0;
  httplib::Client check("127.0.0.1", port);
  for (long id : tally.acknowledged) {
    const auto r = check.Get(("/api/games/" + std::to_string(id) + "/replay").c_str());
    if (!r || r->status != 200) ++missing;
  }
  std::printf("%.1f s: %zu submissions (%.1f/s, p50 %.1f ms, p99 %.1f ms, %ld answered busy), "
              "%zu reads (%.0f/s, p50 %.2f ms, p99 %.2f ms), %ld failed; server peak memory %ld KiB; "
              "%zu acknowledged, %ld missing\n",
              wall, tally.submitMs.size(), tally.submitMs.size() / wall,
              Percentile(tally.submitMs, 0.5), Percentile(tally.submitMs, 0.99), tally.busy,
              tally.readMs.size(), tally.readMs.size() / wall, Percentile(tally.readMs, 0.5),
              Percentile(tally.readMs, 0.99), tally.failed, PeakMemoryKb(pid),
              tally.acknowledged.size(), missing);
  return missing == 0 && tally.failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "verify" && (argc == 3 || argc == 4))
    return Verify(argv[2], argc == 4 ? std::atoi(argv[3]) : 50);
  if (mode == "load" && argc == 9)
    return Load(std::atoi(argv[2]), std::atoi(argv[3]), argv[4], std::atol(argv[5]),
                std::atol(argv[6]), std::atoi(argv[7]), std::atoi(argv[8]));
  std::fprintf(stderr,
               "usage: server_load verify RECORDING [TIMES]\n"
               "       server_load load PORT PID RECORDING SUBMISSIONS READS CLIENTS SECONDS\n");
  return 64;
}
