// morvandelsik-server: today's game and the tables, every submitted game played by the server.
#include <httplib.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "server/options.h"
#include "server/service.h"

namespace {

mv::server::WallMs WallNow() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int Fail(const std::string& what) {
  std::fprintf(stderr, "morvandelsik-server: %s\n", what.c_str());
  return 1;
}

// SIGTERM and SIGINT end the server once the requests under way are answered: every thread
// started after this leaves them to the one that waits for them.
sigset_t BlockStopSignals() {
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTERM);
  sigaddset(&stop, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);
  return stop;
}

mv::server::ServiceOptions ServiceOptionsOf(const mv::server::Options& o) {
  mv::server::ServiceOptions options;
  options.submissionsPerMinute = o.submissionsPerMinute;
  options.verifyThreads = o.verifyThreads > 0 ? static_cast<std::size_t>(o.verifyThreads)
                                              : std::max(1u, std::thread::hardware_concurrency());
  options.webRoot = o.web;
  options.now = WallNow;
  return options;
}

// Listens until a stop signal comes.
int Listen(httplib::Server& server, const mv::server::Options& o, const sigset_t& stop) {
  const int port = o.port == 0 ? server.bind_to_any_port(o.bind)
                               : (server.bind_to_port(o.bind, o.port) ? o.port : -1);
  if (port < 0) return Fail("cannot listen on " + o.bind + " port " + std::to_string(o.port));
  std::printf("morvandelsik-server: listening on http://%s:%d\n", o.bind.c_str(), port);
  std::fflush(stdout);
  std::thread waiter([&] {
    int signal = 0;
    sigwait(&stop, &signal);
    server.stop();
  });
  const bool listened = server.listen_after_bind();
  pthread_kill(waiter.native_handle(), SIGTERM);
  waiter.join();
  return listened ? 0 : Fail("the server stopped listening");
}

int Serve(const mv::server::Options& o) {
  using namespace mv::server;
  // The secret, the database and its journal are the server's alone.
  umask(077);
  const sigset_t stop = BlockStopSignals();
  std::error_code error;
  std::filesystem::create_directories(o.state, error);
  std::string why;
  const std::optional<DailyKeys> keys = DailyKeys::Open(o.state / "secret", why);
  if (!keys) return Fail(why);
  std::unique_ptr<Store> store;
  try {
    store = OpenStore(o.database);
  } catch (const StoreError& e) {
    return Fail(e.what());
  }
  Service service(*store, *keys, ServiceOptionsOf(o));
  httplib::Server server;
  service.Mount(server);
  return Listen(server, o, stop);
}

}  // namespace

int main(int argc, char** argv) {
  std::string say;
  int status = 0;
  const auto options = mv::server::ReadCommandLine(
      std::vector<std::string>(argv + 1, argv + argc), std::getenv("STATE_DIRECTORY"), say, status);
  if (!options) {
    std::fputs(say.c_str(), status == 0 ? stdout : stderr);
    return status;
  }
  return Serve(*options);
}
