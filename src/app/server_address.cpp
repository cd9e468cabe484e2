/*
 * Turns a typed server address into one accepted form or refuses it. It trims blanks at both ends
 * and refuses long input or input with non-printing characters. It requires http or https, refuses
 * ?, #, @ and backslash, and checks the host. The result always ends in a slash.
 */
#include "app/server_address.h"

#include <algorithm>
#include <cctype>

namespace mv {

namespace {

bool Plain(char c) {
  const auto u = static_cast<unsigned char>(c);
  // Printable ASCII without the space, so a space inside the address is refused; only blanks at
  // the ends are trimmed.
  return u > 0x20 && u < 0x7f;
}

// A host name or address with an optional port: letters, digits, dots, hyphens, the brackets of
// an IPv6 address and its colons, and the port's colon and digits.
bool HostAndPort(std::string_view h) {
  if (h.empty() || h.front() == ':' || h.front() == '.') return false;
  const auto ok = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' ||
           c == '[' || c == ']';
  };
  return std::all_of(h.begin(), h.end(), ok);
}

}  // namespace

std::optional<std::string> ServerAddress(std::string_view typed) {
  while (!typed.empty() && (typed.front() == ' ' || typed.front() == '\t')) typed.remove_prefix(1);
  while (!typed.empty() && (typed.back() == ' ' || typed.back() == '\t')) typed.remove_suffix(1);
  if (typed.size() > kMaxServerAddress || !std::all_of(typed.begin(), typed.end(), Plain))
    return std::nullopt;
  std::string lower(typed);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
  std::size_t scheme = 0;
  if (lower.starts_with("https://"))
    scheme = 8;
  else if (lower.starts_with("http://"))
    scheme = 7;
  else
    return std::nullopt;
  if (typed.find_first_of("?#@\\") != std::string_view::npos) return std::nullopt;
  const std::string_view rest = typed.substr(scheme);
  const std::size_t slash = rest.find('/');
  if (!HostAndPort(rest.substr(0, slash))) return std::nullopt;
  std::string address = lower.substr(0, scheme) + std::string(rest);
  if (address.back() != '/') address += '/';
  // The added slash can take a 200-character address to 201, which is refused here.
  if (address.size() > kMaxServerAddress) return std::nullopt;
  return address;
}

}  // namespace mv
