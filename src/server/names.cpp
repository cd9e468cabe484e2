/*
 * Turns raw bytes into a table name: it decodes UTF-8 to UTF-16, composes the text to NFC, trims
 * white space, refuses characters that Printable rejects and counts what is left. Counting after
 * normalising means a letter followed by a combining accent counts as one character when NFC
 * composes the two into one.
 */
#include "server/names.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <vector>

namespace mv::server {

namespace {

// Zero-width joiner and non-joiner: format characters that some scripts and emoji need.
bool IsJoiner(UChar32 c) { return c == 0x200C || c == 0x200D; }

// Letters, marks, spaces, symbols and every other category not listed here pass.
bool Printable(UChar32 c) {
  switch (u_charType(c)) {
    case U_CONTROL_CHAR:
    case U_SURROGATE:
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR: return false;
    case U_FORMAT_CHAR: return IsJoiner(c);
    default: return true;
  }
}

// The text as UTF-16, or nothing when it is not valid UTF-8.
std::optional<icu::UnicodeString> FromUtf8(std::string_view raw) {
  // Empty input gives an empty name, which the count below refuses as empty.
  if (raw.empty()) return icu::UnicodeString();
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = 0;
  // This call only measures: with no buffer, success shows up as U_BUFFER_OVERFLOW_ERROR, and
  // invalid UTF-8 as any other failure.
  u_strFromUTF8(nullptr, 0, &length, raw.data(), static_cast<int32_t>(raw.size()), &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::nullopt;
  // One unit more than the length, for the terminating zero.
  std::vector<UChar> units(static_cast<std::size_t>(length) + 1);
  status = U_ZERO_ERROR;
  u_strFromUTF8(units.data(), length + 1, &length, raw.data(), static_cast<int32_t>(raw.size()),
                &status);
  if (U_FAILURE(status)) return std::nullopt;
  return icu::UnicodeString(units.data(), length);
}

icu::UnicodeString Trimmed(const icu::UnicodeString& text) {
  int32_t begin = 0, end = text.length();
  while (begin < end && u_isUWhiteSpace(text.char32At(begin))) begin = text.moveIndex32(begin, 1);
  while (end > begin) {
    const int32_t last = text.moveIndex32(end, -1);
    if (!u_isUWhiteSpace(text.char32At(last))) break;
    end = last;
  }
  return icu::UnicodeString(text, begin, end - begin);
}

}  // namespace

std::optional<std::string> TableName(std::string_view raw, std::string& why) {
  // Far longer than any name, so that no work is spent on a long text.
  if (raw.size() > 4 * kMaxNameCharacters * 4) {
    why = "the name is longer than 20 characters";
    return std::nullopt;
  }
  const auto text = FromUtf8(raw);
  if (!text) {
    why = "the name is not valid UTF-8";
    return std::nullopt;
  }
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  // When the NFC instance cannot be had, its failed status reaches the check below.
  icu::UnicodeString name = U_SUCCESS(status) ? nfc->normalize(*text, status) : *text;
  if (U_FAILURE(status)) {
    why = "the name cannot be normalised";
    return std::nullopt;
  }
  // Only the ends are trimmed; a tab inside the name is a control character and fails below.
  name = Trimmed(name);
  for (int32_t i = 0; i < name.length(); i = name.moveIndex32(i, 1))
    if (!Printable(name.char32At(i))) {
      why = "the name holds a control or formatting character";
      return std::nullopt;
    }
  // Code points, not bytes: a name of 20 four-byte emoji passes.
  const int32_t characters = name.countChar32();
  if (characters < 1 || characters > kMaxNameCharacters) {
    why = characters < 1 ? "the name is empty" : "the name is longer than 20 characters";
    return std::nullopt;
  }
  std::string utf8;
  name.toUTF8String(utf8);
  return utf8;
}

}  // namespace mv::server
