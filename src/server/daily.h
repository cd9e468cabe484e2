// Today's game: one seed a day (UTC), made from the date and a secret only the server knows, so
// that tomorrow's cannot be worked out today; and the signed tokens that say when a player asked
// for it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace mv::server {

// Milliseconds since 1970 (UTC).
using WallMs = std::int64_t;

// "YYYY-MM-DD" of the UTC day that holds the moment.
std::string UtcDate(WallMs at);
// Whether the text is a real date written so.
bool IsDate(const std::string& text);

// A token may be used for this long after it was issued: a day's game and some.
constexpr WallMs kTokenLifetimeMs = 26LL * 3600 * 1000;

class DailyKeys {
 public:
  // Reads the secret from its file, or makes one at the first start: a file only its owner may
  // read (0600), written whole before it takes its name, so that servers started at once over one
  // folder all take the first one made. Nothing, with the reason, when neither can be done.
  static std::optional<DailyKeys> Open(const std::filesystem::path& file, std::string& why);
  explicit DailyKeys(std::string secret) : secret_(std::move(secret)) {}

  std::uint32_t Seed(const std::string& date) const;
  // A token holding the moment it was issued, signed.
  std::string Token(WallMs issued) const;
  // The moment a token was issued, when the server signed it.
  std::optional<WallMs> Issued(const std::string& token) const;

 private:
  std::string Mac(const std::string& purpose, const std::string& text) const;
  std::string secret_;
};

}  // namespace mv::server
