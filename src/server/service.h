// The server's answers: today's game, submitted games played and entered, the tables and the
// recordings, and the web edition's files.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>

#include "server/daily.h"
#include "server/rate_limit.h"
#include "server/store.h"
#include "server/submission.h"
#include "server/verify_pool.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace mv::server {

struct ServiceOptions {
  int submissionsPerMinute = 20;
  std::size_t verifyThreads = 1;
  // Recordings that may wait for a thread; more are turned away (503) until one is done.
  std::size_t verifyQueue = 16;
  std::filesystem::path webRoot;  // the web edition's site; empty: none
  std::function<WallMs()> now;    // the wall clock
};

class Service {
 public:
  Service(Store& store, const DailyKeys& keys, ServiceOptions options);

  // Routes the requests to the answers, with the bounds every request is read within.
  void Mount(httplib::Server& server);
  // The threads that answer requests: enough that submissions waiting for their verdicts still
  // leave most of them to reads.
  std::size_t RequestThreads() const;

 private:
  void Daily(httplib::Response& res) const;
  void Submit(const httplib::Request& req, httplib::Response& res);
  void Board(const httplib::Request& req, httplib::Response& res) const;
  void Recording(const httplib::Request& req, httplib::Response& res) const;
  // The checks of a game of the day before it is played: the token and the seed. The day it
  // belongs to, or nothing with the problem.
  std::optional<std::string> DayOf(const Submission& s, const Replay& replay, WallMs& issued,
                                   Problem& problem) const;

  Store& store_;
  const DailyKeys& keys_;
  ServiceOptions options_;
  RateLimit limit_;
  VerifyPool pool_;
};

}  // namespace mv::server
