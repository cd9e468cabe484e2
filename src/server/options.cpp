/*
 * Builds Options from the arguments, starting from the defaults and the folder given by the
 * environment, so a --state argument overrides that folder. Every option takes exactly one value
 * right after it. For help, nothing is returned, with the usage text and status 0; for a mistake,
 * nothing is returned, with the reason, the usage text and kStatusUsage. The default database is
 * filled in only after the loop, so it follows whichever --state appeared.
 */
#include "server/options.h"

#include <charconv>

namespace mv::server {

namespace {

constexpr const char* kUsage =
    "usage: morvandelsik-server [--bind ADDRESS] [--port N] [--state DIR] [--database FILE|URL]\n"
    "                           [--web DIR] [--verify-threads N] [--submissions-per-minute N]\n"
    "Serves the web edition, today's game and the tables, and plays every submitted game.\n"
    "  --bind ADDRESS   the address to listen on (127.0.0.1)\n"
    "  --port N         the port (8080); 0 takes a free one and says which\n"
    "  --state DIR      the folder of the secret and the database ($STATE_DIRECTORY)\n"
    "  --database X     a SQLite file, or postgresql://... (DIR/games.db)\n"
    "  --web DIR        the web edition's site, served at /\n"
    "  --verify-threads N          threads that play submitted games (one a processor)\n"
    "  --submissions-per-minute N  games one address may submit a minute (20)\n";

// The whole text must parse: "80x", " 80" and "+80" all fail.
bool Number(const std::string& text, int low, int high, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value >= low &&
         value <= high;
}

}  // namespace

std::optional<Options> ReadCommandLine(const std::vector<std::string>& args,
                                       const char* stateDirectory, std::string& say, int& status) {
  Options o;
  // An empty variable counts as unset.
  if (stateDirectory && *stateDirectory) o.state = stateDirectory;
  const auto mistake = [&](const std::string& what) {
    say = "morvandelsik-server: " + what + "\n" + kUsage;
    status = kStatusUsage;
    return std::nullopt;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      say = kUsage;
      status = 0;
      return std::nullopt;
    }
    // Any last argument without a value ends here, known option or not.
    if (i + 1 >= args.size()) return mistake("unknown option or missing value: " + a);
    // The value is taken even when it starts with "--": "--bind --port" sets bind to "--port".
    const std::string& v = args[++i];
    if (a == "--bind")
      o.bind = v;
    else if (a == "--port") {
      if (!Number(v, 0, 65535, o.port)) return mistake("--port takes 0 to 65535");
    } else if (a == "--state")
      o.state = v;
    else if (a == "--database")
      o.database = v;
    else if (a == "--web")
      o.web = v;
    else if (a == "--verify-threads") {
      if (!Number(v, 1, 256, o.verifyThreads)) return mistake("--verify-threads takes 1 to 256");
    } else if (a == "--submissions-per-minute") {
      if (!Number(v, 1, 1000000, o.submissionsPerMinute))
        return mistake("--submissions-per-minute takes 1 to 1000000");
    } else
      return mistake("unknown option: " + a);
  }
  if (o.state.empty()) return mistake("name the folder of the secret and the database: --state DIR");
  // Built after the loop, so a --state given after --database still names the default file's
  // folder.
  if (o.database.empty()) o.database = (o.state / "games.db").string();
  return o;
}

}  // namespace mv::server
