// Bytes as text and back, and the digest that names a recording.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mv::server {

std::string ToHex(std::string_view bytes);
// Nothing when the text is not an even number of hexadecimal digits.
std::optional<std::string> FromHex(std::string_view hex);
// SHA-256 of the bytes, in hexadecimal.
std::string Digest(std::string_view bytes);

}  // namespace mv::server
