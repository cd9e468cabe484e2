/*
 * Runs the server binary as a child process for the HTTP tests. The constructor forks, execs it on
 * port 0 with the given state folder and database, then reads its stdout until the first line
 * names the chosen port. `Kill` and `Stop` end it and set `pid_` to -1, so the destructor stops
 * only a process still running. `TempFolder` gives each test its own folder, and `TestDatabase`
 * and `ClearPostgres` pick and empty the store by one environment variable.
 */
#include "server/server_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <pqxx/pqxx>
#include <stdexcept>

namespace mv::test {

namespace {

// Starting takes a moment; on a machine busy with builds, many.
constexpr int kStartBoundMs = 120000;

}  // namespace

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "morvandelsik-server-XXXXXX").string();
  // `mkdtemp` replaces the trailing XXXXXX in place, which is why it gets the string's writable
  // buffer.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The error_code overload keeps the destructor from throwing.
  std::filesystem::remove_all(path_, ignored);
}

bool OnPostgres() { return std::getenv("MORVANDELSIK_TEST_POSTGRES") != nullptr; }

std::string TestDatabase(const std::filesystem::path& state) {
  // libpq takes the host, port, user, password and database from the environment.
  return OnPostgres() ? "postgresql://" : (state / "games.db").string();
}

void ClearPostgres() {
  if (!OnPostgres()) return;
  pqxx::connection c("postgresql://");
  pqxx::work w(c);
  w.exec("DROP TABLE IF EXISTS games");
  w.commit();
}

ServerProcess::ServerProcess(const std::filesystem::path& state, const std::string& database,
                             std::vector<std::string> extra) {
  // Port 0 lets the system pick a free port, which the server then prints.
  std::vector<std::string> args = {MORVANDELSIK_SERVER, "--port", "0", "--state", state.string(),
                                   "--database", database};
  args.insert(args.end(), extra.begin(), extra.end());
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("no pipe");
  pid_ = fork();
  if (pid_ == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // `execv` returns only on failure. `_exit` then ends the child without running the parent's
    // cleanup copied into it.
    execv(argv[0], argv.data());
    _exit(127);
  }
  // With the parent's write end closed, `read` returns 0 once the child's stdout closes, which
  // ends the loop.
  close(out[1]);
  // The first line says where it listens: "...listening on http://127.0.0.1:PORT".
  std::string line;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartBoundMs);
  while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    pollfd p{out[0], POLLIN, 0};
    // A one-second poll lets the deadline be checked even while the server prints nothing.
    if (poll(&p, 1, 1000) <= 0) continue;
    char buffer[256];
    const ssize_t got = read(out[0], buffer, sizeof buffer);
    if (got <= 0) break;
    line.append(buffer, static_cast<std::size_t>(got));
  }
  close(out[0]);
  const std::size_t colon = line.rfind(':');
  if (line.find("listening on") == std::string::npos || colon == std::string::npos) {
    // A constructor that throws runs no destructor, so the child must be killed here.
    Kill();
    throw std::runtime_error("the server did not start: " + line);
  }
  port_ = std::atoi(line.c_str() + colon + 1);
}

ServerProcess::~ServerProcess() {
  if (pid_ > 0) Stop();
}

void ServerProcess::Kill() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  // `waitpid` reaps the child so no zombie is left.
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

int ServerProcess::Stop() {
  if (pid_ <= 0) return -1;
  kill(pid_, SIGTERM);
  int status = 0;
  // Returns the raw wait status, or -1 when no process was running.
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return status;
}

}  // namespace mv::test
