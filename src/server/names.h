// The names players give their games on the tables.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mv::server {

constexpr int kMaxNameCharacters = 20;

// A name as the tables keep it: valid UTF-8, in Unicode's composed form (NFC), without white space
// at either end, of 1 to 20 characters, none of them a control, a format character (a direction
// override among them, which would turn the text around it) other than the joiners, a private or
// an unassigned one. Nothing, with the reason, for anything else.
std::optional<std::string> TableName(std::string_view raw, std::string& why);

}  // namespace mv::server
