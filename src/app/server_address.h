// The address of a server of the online tables, as a player types it in the preferences: outside
// input, taken only in one plain form and only ever joined to the program's own fixed paths.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mv {

// The longest address kept.
constexpr std::size_t kMaxServerAddress = 200;

// "http://host[:port][/path]/" or the same with https, ending in one slash; none for anything
// else: another scheme, no host, credentials, a query, a fragment, white space or control
// characters, or more than kMaxServerAddress characters.
std::optional<std::string> ServerAddress(std::string_view typed);

}  // namespace mv
