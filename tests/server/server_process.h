// The real server in a process of its own, on the loopback with a free port and a folder of its
// own, for the tests that speak HTTP to it.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace mv::test {

// A temporary folder, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The database the tests run on: the SQLite file in the state folder, or the PostgreSQL server
// the environment names (pg_virtualenv sets it) when MORVANDELSIK_TEST_POSTGRES is set.
bool OnPostgres();
std::string TestDatabase(const std::filesystem::path& state);
// Empties the PostgreSQL tables between tests; nothing for a SQLite file of a new folder.
void ClearPostgres();

class ServerProcess {
 public:
  // Starts the server and waits, within a generous bound, until it says its port.
  ServerProcess(const std::filesystem::path& state, const std::string& database,
                std::vector<std::string> extra = {});
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int Port() const { return port_; }
  // SIGKILL, then waits for the process to be gone.
  void Kill();
  // SIGTERM, then the exit status.
  int Stop();

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace mv::test
