// The server's command line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mv::server {

struct Options {
  std::string bind = "127.0.0.1";
  int port = 8080;  // 0: any free port, said on the first line of the output
  // The secret and the SQLite file live here; systemd names it in $STATE_DIRECTORY.
  std::filesystem::path state;
  // A SQLite file's path, or postgresql://...; empty: games.db in the state folder.
  std::string database;
  std::filesystem::path web;
  int verifyThreads = 0;  // 0: one a processor
  int submissionsPerMinute = 20;
};

constexpr int kStatusUsage = 64;

// The options, or nothing with what to say (the help, or the mistake) and the exit status.
std::optional<Options> ReadCommandLine(const std::vector<std::string>& args,
                                       const char* stateDirectory, std::string& say, int& status);

}  // namespace mv::server
