/*
 * Keeps the server's secret in a file and derives from it, with HMAC-SHA256, each day's seed and
 * signed tokens that carry the moment they were issued; it also writes and checks "YYYY-MM-DD"
 * dates. Open makes the secret file only when nothing is at its path, then reads the file back in
 * every case, so the secret in use is whichever one took the name first. Mac puts a purpose word
 * before the text, so the seed of a text and the token of that same text never share a MAC. Issued
 * reverses Token: it splits the token at the dot, parses the time and checks the MAC again.
 */
#include "server/daily.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>

#include "server/text.h"

namespace mv::server {

namespace {

constexpr std::size_t kSecretBytes = 32;

// Reads errno when it is called, so it must come straight after the failing system call.
std::string Failure(const std::filesystem::path& file, const char* what) {
  return "the secret " + file.string() + " " + what + ": " + std::strerror(errno);
}

// The secret of a file that holds one, or nothing with the reason.
std::optional<std::string> ReadSecret(const std::filesystem::path& file, std::string& why) {
  // O_NOFOLLOW makes the open fail on a symbolic link, so only a file at the path itself is read.
  const int fd = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    why = Failure(file, "cannot be read");
    return std::nullopt;
  }
  struct stat st {};
  // Room for 64 hexadecimal digits and two more bytes; nothing past that is read.
  std::string text(2 * kSecretBytes + 2, '\0');
  const bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  const ssize_t got = regular ? read(fd, text.data(), text.size()) : -1;
  close(fd);
  // Group and other permission bits must all be clear: 0600 passes, 0640 fails.
  if (!regular || (st.st_mode & 077) != 0) {
    why = "the secret " + file.string() + " must be a regular file that only its owner can read";
    return std::nullopt;
  }
  // A failed or empty read leaves no text, which cannot decode to 32 bytes and so gets the
  // damaged-file reason.
  text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  while (!text.empty() && text.back() == '\n') text.pop_back();
  const std::optional<std::string> secret = FromHex(text);
  if (!secret || secret->size() != kSecretBytes) {
    why = "the secret " + file.string() + " is damaged: it holds no 64 hexadecimal digits";
    return std::nullopt;
  }
  return secret;
}

// Writes a new secret under a temporary name beside the file, then links it into place: a
// second server making one at the same moment finds the first one's name taken and reads it.
bool MakeSecret(const std::filesystem::path& file, std::string& why) {
  std::array<unsigned char, kSecretBytes> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    why = "no random numbers for the secret";
    return false;
  }
  const std::string text = ToHex(std::string(bytes.begin(), bytes.end())) + "\n";
  std::string temporary = (file.parent_path() / ".secret.XXXXXX").string();
  const int fd = mkstemp(temporary.data());  // 0600
  if (fd < 0) {
    why = Failure(file, "cannot be made");
    return false;
  }
  // A short write counts as a failure; fsync puts the contents on disk before the name can point
  // at them.
  const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                       fsync(fd) == 0;
  close(fd);
  // EEXIST means another server linked its secret first; that counts as success, and Open then
  // reads the other server's secret.
  const bool linked = written && (link(temporary.c_str(), file.c_str()) == 0 || errno == EEXIST);
  if (!linked) why = Failure(file, "cannot be written");
  // The temporary name is removed in every case; after a successful link the file stays reachable
  // under its final name.
  unlink(temporary.c_str());
  return linked;
}

}  // namespace

std::string UtcDate(WallMs at) {
  using namespace std::chrono;
  // floor rounds moments before 1970 down to the earlier day, so -1 ms gives 1969-12-31.
  const year_month_day day{floor<days>(sys_time<milliseconds>(milliseconds(at)))};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return text;
}

bool IsDate(const std::string& text) {
  using namespace std::chrono;
  int y = 0;
  unsigned m = 0, d = 0;
  // Shape and digits are checked first, so each from_chars below sees only digits.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
    if (text[i] < '0' || text[i] > '9') return false;
  std::from_chars(text.data(), text.data() + 4, y);
  std::from_chars(text.data() + 5, text.data() + 7, m);
  std::from_chars(text.data() + 8, text.data() + 10, d);
  // ok() refuses month 13, day 31 in a thirty-day month and 29 February outside leap years.
  return year_month_day(year(y), month(m), day(d)).ok();
}

std::optional<DailyKeys> DailyKeys::Open(const std::filesystem::path& file, std::string& why) {
  std::error_code error;
  // A symbolic link counts as present without being followed, as does any error other than not
  // found, so ReadSecret reports the problem.
  const bool there =
      std::filesystem::symlink_status(file, error).type() != std::filesystem::file_type::not_found;
  if (!there && !MakeSecret(file, why)) return std::nullopt;
  std::optional<std::string> secret = ReadSecret(file, why);
  if (!secret) return std::nullopt;
  return DailyKeys(std::move(*secret));
}

std::string DailyKeys::Mac(const std::string& purpose, const std::string& text) const {
  const std::string message = purpose + '\n' + text;
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), secret_.data(), static_cast<int>(secret_.size()),
       reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac, &length);
  return std::string(reinterpret_cast<const char*>(mac), length);
}

std::uint32_t DailyKeys::Seed(const std::string& date) const {
  const std::string mac = Mac("seed", date);
  std::uint32_t seed = 0;
  // The first four MAC bytes, most significant first: 12 34 56 78 give 0x12345678.
  for (int i = 0; i < 4; ++i) seed = seed << 8 | static_cast<unsigned char>(mac[i]);
  return seed;
}

std::string DailyKeys::Token(WallMs issued) const {
  // Issued at 1000 gives "1000." followed by 64 hexadecimal digits.
  const std::string time = std::to_string(issued);
  return time + "." + ToHex(Mac("token", time));
}

std::optional<WallMs> DailyKeys::Issued(const std::string& token) const {
  const std::size_t dot = token.find('.');
  // A dot at 0 leaves no digits; more than 15 digits are refused before parsing.
  if (dot == std::string::npos || dot == 0 || dot > 15) return std::nullopt;
  const std::string time = token.substr(0, dot);
  WallMs issued = 0;
  const auto [end, error] = std::from_chars(time.data(), time.data() + time.size(), issued);
  // The whole prefix must parse; a minus sign gets through from_chars and is then refused by the
  // check issued < 0.
  if (error != std::errc() || end != time.data() + time.size() || issued < 0) return std::nullopt;
  const std::optional<std::string> mac = FromHex(token.substr(dot + 1));
  const std::string expected = Mac("token", time);
  // The size check comes first because CRYPTO_memcmp compares a fixed length; its time does not
  // depend on where the bytes differ.
  if (!mac || mac->size() != expected.size() ||
      CRYPTO_memcmp(mac->data(), expected.data(), expected.size()) != 0)
    return std::nullopt;
  return issued;
}

}  // namespace mv::server
