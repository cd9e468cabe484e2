/*
 * Turns a game into one JSON text for a state dump, and looks numeric game variables up by name.
 * The lookups and the dump all expand the same MV_NUMERIC_VARIABLES list, so a variable added
 * there is both dumped and settable by name. DumpState drives the Json writer, which only tracks
 * whether a comma is due, so inside objects calls must alternate key and value.
 */
#include "game/state_dump.h"

#include <cstdio>
#include <sstream>

#include "game/menu_names.h"
#include "game/numeric_variables.h"

namespace mv {

namespace {

// A compact JSON writer. fresh_ is true right after an opening bracket or a key, so the next item
// writes no comma; every other item writes one first.
class Json {
 public:
  void Key(const std::string& k) {
    Sep();
    out_ << '"' << k << "\":";
    fresh_ = true;
  }
  void Num(long long v) {
    Sep();
    out_ << v;
  }
  void Bool(bool b) {
    Sep();
    out_ << (b ? "true" : "false");
  }
  void Str(const std::string& s) {
    Sep();
    out_ << '"';
    for (size_t i = 0; i < s.size();) i = Escaped(s, i);
    out_ << '"';
  }
  void Open(char c) {
    Sep();
    out_ << c;
    fresh_ = true;
  }
  // Writes no separator itself and clears fresh_, so the next sibling gets its comma.
  void Close(char c) {
    out_ << c;
    fresh_ = false;
  }
  // Elements from to to inclusive, so Row(p, 1, 2) writes [p[1],p[2]] and skips index 0.
  template <typename T>
  void Row(const T* first, int from, int to) {
    Open('[');
    for (int i = from; i <= to; ++i) Num(first[i]);
    Close(']');
  }
  template <typename Row>
  void Grid(const Row* rows, int lastRow, int lastCol) {
    Open('[');
    // The template parameter Row hides the member function here, hence this->Row.
    for (int r = 1; r <= lastRow; ++r) this->Row(rows[r], 1, lastCol);
    Close(']');
  }
  std::string Text() const { return out_.str(); }

 private:
  // Quotes, backslashes and every control character, NUL included, are escaped; so is any byte
  // that is not part of a valid UTF-8 sequence, as the character of that code. Whatever a text
  // holds, it stays one valid JSON string. Returns where the next character starts.
  size_t Escaped(const std::string& s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == '"' || c == '\\') {
      out_ << '\\' << s[i];
      return i + 1;
    }
    // Printable ASCII, and DEL, pass through unchanged.
    if (c >= 0x20 && c < 0x80) {
      out_ << s[i];
      return i + 1;
    }
    // A well-formed multibyte sequence is copied as its raw bytes.
    if (const size_t n = Utf8Length(s, i)) {
      out_ << s.substr(i, n);
      return i + n;
    }
    char code[8];
    std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
    out_ << code;
    return i + 1;
  }
  // Bytes of the well-formed UTF-8 sequence of two or more bytes at i; 0 when there is none.
  static size_t Utf8Length(const std::string& s, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    // The lead byte sets the length, so C3 A9 gives 2; C0, C1 and F5 upward never start a
    // sequence.
    const size_t n = c >= 0xC2 && c <= 0xDF   ? 2
                     : c >= 0xE0 && c <= 0xEF ? 3
                     : c >= 0xF0 && c <= 0xF4 ? 4
                                              : 0;
    // A sequence cut short by the end of the text counts as none.
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
      if ((byte(i + k) & 0xC0) != 0x80) return 0;
    const unsigned second = byte(i + 1);
    // Overlong forms, UTF-16 surrogates and codes beyond U+10FFFF.
    if ((c == 0xE0 && second < 0xA0) || (c == 0xED && second > 0x9F) ||
        (c == 0xF0 && second < 0x90) || (c == 0xF4 && second > 0x8F))
      return 0;
    return n;
  }
  void Sep() {
    if (!fresh_) out_ << ',';
    fresh_ = false;
  }
  std::ostringstream out_;
  bool fresh_ = true;
};

}  // namespace

// The list expands to one name test per variable; only NewCode and RunColor also accept the
// wildcard code.
std::optional<VariableRange> RangeOfVariable(const std::string& name) {
#define MV_RANGE(v, low, high) \
  if (name == #v) return VariableRange{low, high, name == "NewCode" || name == "RunColor"};
  MV_NUMERIC_VARIABLES(MV_RANGE)
#undef MV_RANGE
  return std::nullopt;
}

bool VariableRange::Holds(long long value) const {
  return (value >= low && value <= high) || (wild && value == kWild);
}

std::string VariableRange::Text() const {
  return std::to_string(low) + " to " + std::to_string(high) + (wild ? " or 82" : "");
}

// Address of the named member, or nullptr for an unknown name.
i32* NumericVariable(Game& g, const std::string& name) {
#define MV_FIND(v, low, high) \
  if (name == #v) return &g.v;
  MV_NUMERIC_VARIABLES(MV_FIND)
#undef MV_FIND
  return nullptr;
}

std::string DumpState(Game& g, const std::vector<SoundEvent>& sounds) {
  Json j;
  j.Open('{');
  j.Key("tick");
  j.Num(g.Os.Tick());
#define MV_WRITE(v, low, high) \
  j.Key(#v);                   \
  j.Num(g.v);
  MV_NUMERIC_VARIABLES(MV_WRITE)
#undef MV_WRITE
  j.Key("HighScore");
  j.Str(g.HighScore);
  j.Key("SeFlag");
  j.Str(g.SeFlag);
  j.Key("LeftKey");
  j.Num(g.LeftKey);
  j.Key("RightKey");
  j.Num(g.RightKey);
  j.Key("DrawCount");
  j.Num(static_cast<long long>(g.DrawCount));
  j.Key("Timer1Enabled");
  // Flags are written as 0 or 1 here, while the menu below uses JSON booleans.
  j.Num(g.Timer1Enabled ? 1 : 0);
  j.Key("LoopActive");
  j.Num(g.LoopActive ? 1 : 0);

  // The grids by rows from 1, each row by columns from 1.
  j.Key("Board");
  j.Grid(g.Board, kRows, kCols);
  j.Key("BoardSnap");
  j.Grid(g.BoardSnap, kRows, kCols);
  j.Key("BoardTmp");
  j.Grid(g.BoardTmp, kRows, kCols);
  j.Key("EraseMark");
  j.Grid(g.EraseMark, kRows, kCols);
  j.Key("DiagSpec");
  j.Grid(g.DiagSpec, 12, 3);
  j.Key("DiagCells");
  j.Grid(g.DiagCells, 13, 8);
  j.Key("Piece");
  j.Row(g.Piece, 1, 2);
  j.Key("SlideMask");
  j.Row(g.SlideMask, 1, kCols);
  j.Key("SlideRow");
  j.Row(g.SlideRow, 1, kCols);
  for (auto [name, arr] : {std::pair{"Gauge", &g.Gauge}, {"GaugePending", &g.GaugePending}}) {
    j.Key(name);  // entry 1 the icon size, entry 2 its step, each by colour 0 to 4
    j.Open('[');
    for (int e = 1; e <= 2; ++e) j.Row((*arr)[e], 0, 4);
    j.Close(']');
  }
  j.Key("Popups");
  j.Open('[');
  // Also bounded by kMaxPopups, so the loop stops there even when PopupCount is larger.
  for (int p = 1; p <= g.PopupCount && p <= kMaxPopups; ++p) {
    const i32 entry[3] = {g.Popups[p].Col, g.Popups[p].Row, g.Popups[p].Points};
    j.Row(entry, 0, 2);
  }
  j.Close(']');
  j.Key("SlotOn");
  j.Row(g.SlotOn, 1, kSlots);
  j.Key("SlotInterval");
  j.Row(g.SlotInterval, 1, kSlots);
  j.Key("SlotLast");
  j.Row(g.SlotLast, 1, kSlots);
  j.Key("SlotSaved");
  j.Row(g.SlotSaved, 1, kSlots);

  j.Key("sounds");
  j.Open('[');
  // Each played sound: its tick, its wave file name and its mode as 0 or 1.
  for (const SoundEvent& s : sounds) {
    j.Open('{');
    j.Key("tick");
    j.Num(s.tick);
    j.Key("name");
    j.Str(SoundFile(s.sound));
    j.Key("mode");
    j.Num(static_cast<int>(s.mode));
    j.Close('}');
  }
  j.Close(']');

  j.Key("menu");
  j.Open('{');
  // Every menu item keyed by its name, in the order of MenuItem values.
  for (int i = 0; i < kMenuItems; ++i) {
    j.Key(MenuName(static_cast<MenuItem>(i)));
    j.Open('{');
    j.Key("enabled");
    j.Bool(g.MenuEnabled[i]);
    j.Key("checked");
    j.Bool(g.MenuChecked[i]);
    j.Close('}');
  }
  j.Close('}');
  j.Close('}');
  return j.Text();
}

}  // namespace mv
