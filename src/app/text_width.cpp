/*
 * Measures and wraps UTF-8 text by terminal columns. Decode splits a text into code points, each
 * keeping its own bytes so the output copies the input byte for byte; CharacterWidth looks codes
 * up in the range tables. WrapToWidth cuts the text at its newlines and hands each line to
 * WrapLine, which fills a line greedily and then backs up to the nearest allowed break.
 */
#include "app/text_width.h"

#include <algorithm>
#include <vector>

namespace mv {

namespace {

struct Range {
  char32_t first, last;
};

// East Asian Wide and Fullwidth blocks.
constexpr Range kWide[] = {
    {0x1100, 0x115F}, {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},  {0x4E00, 0x9FFF},
    {0xA000, 0xA4CF}, {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE30, 0xFE4F},  {0xFF00, 0xFF60},
    {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x3FFFD}};
// Zero-width characters; CharacterWidth checks this table before kWide, so a code in both counts
// 0.
constexpr Range kCombining[] = {{0x0300, 0x036F}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},
                                {0x200B, 0x200F}, {0x20D0, 0x20FF}, {0x3099, 0x309A},
                                {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}};
// Marks a line never starts with.
constexpr char32_t kClosing[] = {
    U'、', U'。', U'，', U'．', U'）', U'」', U'』', U'】', U'・', U'ー', U'！', U'？', U'：',
    U'；', U'ゃ', U'ゅ', U'ょ', U'っ', U'ャ', U'ュ', U'ョ', U'ッ', U'ぁ', U'ぃ', U'ぅ', U'ぇ',
    U'ぉ', U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U')',  U',',  U'.',  U':',  U';'};

template <std::size_t N>
bool In(const Range (&ranges)[N], char32_t c) {
  return std::any_of(std::begin(ranges), std::end(ranges),
                     [c](const Range& r) { return c >= r.first && c <= r.last; });
}

// A character and the bytes that encode it.
struct Character {
  char32_t code;
  std::string bytes;
};

// The characters of a UTF-8 text; a byte that starts no valid sequence stands for itself.
std::vector<Character> Decode(const std::string& text) {
  std::vector<Character> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The sequence length from the lead byte's high bits; a continuation byte or an unknown lead
    // gives 0, which is never valid.
    const int length = lead < 0x80       ? 1
                       : lead >> 5 == 6  ? 2
                       : lead >> 4 == 14 ? 3
                       : lead >> 3 == 30 ? 4
                                         : 0;
    // Keeps the lead's payload bits: 0x7F >> 2 = 0x1F for a two-byte lead, 0x0F for three, 0x07
    // for four.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      code = code << 6 | (next & 0x3F);
    }
    // An invalid or truncated sequence consumes only its lead byte, so decoding carries on at the
    // next byte.
    const std::size_t taken = valid ? static_cast<std::size_t>(length) : 1;
    out.push_back({valid ? code : lead, text.substr(i, taken)});
    i += taken;
  }
  return out;
}

bool IsClosing(char32_t c) {
  return std::find(std::begin(kClosing), std::end(kClosing), c) != std::end(kClosing);
}

// Whether a line may break between a and b without a space.
bool MayBreakBetween(char32_t a, char32_t b) {
  return (CharacterWidth(a) == 2 || CharacterWidth(b) == 2) && !IsClosing(b) && a != U' ' &&
         b != U' ';
}

// Whether a line may end right before the character at `at`: at a space, which goes, or between
// two characters where one is wide.
bool MayBreakAt(const std::vector<Character>& line, std::size_t at) {
  return line[at].code == U' ' || MayBreakBetween(line[at - 1].code, line[at].code);
}

void WrapLine(const std::vector<Character>& line, int columns, std::string& out) {
  std::size_t start = 0;
  while (start < line.size()) {
    std::size_t end = start;
    // Takes as many characters as fit; with columns 5 and "ab cdef" it stops with end at 'e'.
    for (int width = 0; end < line.size() && width + CharacterWidth(line[end].code) <= columns;
         ++end)
      width += CharacterWidth(line[end].code);
    if (end < line.size()) {
      std::size_t at = end;
      while (at > start && !MayBreakAt(line, at)) --at;
      // With no break in the line it is cut where full; start + 1 keeps progress when a single
      // character is wider than columns.
      end = at > start ? at : std::max(end, start + 1);
    }
    for (std::size_t i = start; i < end; ++i) out += line[i].bytes;
    out += '\n';
    // Spaces at a break are dropped, so the next line starts at "cdef".
    for (start = end; start < line.size() && line[start].code == U' ';) ++start;
  }
}

}  // namespace

int CharacterWidth(char32_t c) {
  if (In(kCombining, c)) return 0;
  return In(kWide, c) ? 2 : 1;
}

int DisplayWidth(const std::string& utf8) {
  int width = 0;
  for (const Character& c : Decode(utf8)) width += CharacterWidth(c.code);
  return width;
}

std::string WrapToWidth(const std::string& utf8, int columns) {
  std::string out;
  std::vector<Character> line;
  // The appended newline flushes the last line; pop_back removes the newline it produces, so an
  // empty text gives an empty result.
  for (const Character& c : Decode(utf8 + "\n")) {
    if (c.code != U'\n') {
      line.push_back(c);
      continue;
    }
    // WrapLine writes nothing for an empty line, so its newline is written here.
    if (line.empty()) out += '\n';
    WrapLine(line, columns, out);
    line.clear();
  }
  out.pop_back();
  return out;
}

std::string WrapUnderColumn(const std::string& utf8Line, int indent, int columns) {
  std::string head;
  std::size_t taken = 0;
  int width = 0;
  for (const Character& c : Decode(utf8Line)) {
    // Copies whole characters until indent columns are reached; a wide character straddling indent
    // makes the head one column wider.
    if (width >= indent) break;
    width += CharacterWidth(c.code);
    head += c.bytes;
    taken += c.bytes.size();
  }
  std::string wrapped = WrapToWidth(utf8Line.substr(taken), columns - indent);
  for (std::size_t at = wrapped.find('\n'); at != std::string::npos;
       at = wrapped.find('\n', at + 1))
    wrapped.insert(at + 1, std::string(static_cast<std::size_t>(indent), ' '));
  return head + wrapped;
}

}  // namespace mv
