/*
 * Reads and writes the text replay format. ParseReplay takes size-limited lines from LineReader
 * and strips a leading byte order mark, a carriage return and '#' comments. It splits each line
 * into words and hands every non-blank line to Parser. Parser demands the header first, then fills
 * a Replay with seed, start tick, recorded settings, well rows, block queue, variable settings and
 * timed events. The first bad line stops parsing, and its number and a message go into
 * ReplayError. After the last line Parser checks that no well block stands over a gap.
 * FormatReplay and FormatEvent write a Replay back out in the same grammar, with a version 2
 * header.
 */
#include "game/replay_file.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "game/cells.h"
#include "game/state_dump.h"

namespace mv {

namespace {

// Order follows MouseAction (Down, Move, Up), since MouseName indexes by its value.
const char* kMouseNames[] = {"down", "move", "up"};

// Accepts an optional leading minus and then decimal digits only: no plus sign, no spaces, and no
// digits-free "-". For example, "-12" gives -12, while "1e3" and "-" fail.
bool ParseNumber(const std::string& s, long long& v) {
  if (s.empty()) return false;
  size_t i = s[0] == '-' ? 1 : 0;
  if (i == s.size()) return false;
  long long r = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    r = r * 10 + (s[i] - '0');
    // Checked after each digit: r is at most 2^40 before the next multiply, so r * 10 + 9 stays
    // far inside long long.
    if (r > (1LL << 40)) return false;
  }
  v = s[0] == '-' ? -r : r;
  return true;
}

std::vector<std::string> Words(const std::string& line) {
  // Everything from the first '#' on is dropped. When there is none, find gives npos and substr
  // keeps the whole line.
  std::istringstream in(line.substr(0, line.find('#')));
  std::vector<std::string> w;
  for (std::string s; in >> s;) w.push_back(s);
  return w;
}

constexpr const char* kHeaderExpected = "expected 'morvandelsik-replay 2' (or 1)";
// Long enough for any sound the game has.
constexpr long long kLongestHold = 60000;

// The UTF-8 byte order mark, removed only from the start of the first line.
const std::string kByteOrderMark = "\xEF\xBB\xBF";

// Lines of at most kMaxReplayLine characters from at most kMaxReplayBytes of input, so that
// the memory a file takes stays in proportion to what it holds.
class LineReader {
 public:
  explicit LineReader(std::istream& in) : in_(in) {}

  // Returns true with a line at each newline, or at end of input when a last line has characters
  // but no newline. Once Stop has run, each later call returns false at once. The byte count
  // includes the newlines.
  bool Next(std::string& line) {
    line.clear();
    std::streambuf* buffer = in_.rdbuf();
    if (failure_ || buffer == nullptr) return false;
    for (int c; (c = buffer->sbumpc()) != std::char_traits<char>::eof();) {
      if (++bytes_ > kMaxReplayBytes)
        return Stop("the file is longer than " + std::to_string(kMaxReplayBytes) + " bytes");
      // The newline is tested before the length, so a line of exactly kMaxReplayLine characters
      // still passes.
      if (c == '\n') return true;
      if (line.size() == kMaxReplayLine)
        return Stop("line longer than " + std::to_string(kMaxReplayLine) + " characters");
      line.push_back(static_cast<char>(c));
    }
    return !line.empty();
  }
  // What stopped the reading early; null when the whole input was read.
  const char* Failure() const { return failure_ ? message_.c_str() : nullptr; }

 private:
  bool Stop(std::string message) {
    failure_ = true;
    message_ = std::move(message);
    return false;
  }
  std::istream& in_;
  std::size_t bytes_ = 0;
  bool failure_ = false;
  std::string message_;
};

class Parser {
 public:
  Parser(Replay& r, ReplayError& e) : r_(r), e_(e) {}

  // The first line given here must be the header, and every later line is routed on its first
  // word. ParseReplay skips lines without words, and each word is non-empty, so w[0][0] exists.
  bool Line(int number, const std::vector<std::string>& w) {
    line_ = number;
    if (!header_) {
      if (w.size() != 2 || w[0] != "morvandelsik-replay" || (w[1] != "1" && w[1] != "2"))
        return Fail(kHeaderExpected);
      // The version is the single digit 1 or 2, both accepted by the test above.
      version_ = w[1][0] - '0';
      header_ = true;
      return true;
    }
    if (w[0][0] == '@') return Event(w);
    if (w[0] == "sound" || w[0] == "best" || w[0] == "hold") return Recorded(w);
    if (w[0] == "seed" || w[0] == "tick0") {
      long long v;
      if (w.size() != 2 || !ParseNumber(w[1], v) || v < 0 || v > 0xFFFFFFFFLL)
        return Fail(w[0] + " takes one number from 0 to 4294967295");
      (w[0] == "seed" ? r_.seed : r_.tick0) = static_cast<std::uint32_t>(v);
      return true;
    }
    if (w[0] == "well") return Well(w);
    if (w[0] == "queue") return Queue(w);
    if (w[0] == "set") return Set(w);
    return Fail("unknown line '" + w[0] + "'");
  }

  bool Finish(int lines) {
    if (!header_) {
      line_ = std::max(lines, 1);
      return Fail(lines == 0 ? "the file is empty" : kHeaderExpected);
    }
    return CheckStacks();
  }

 private:
  // Records the current line and always returns false, so callers can return it directly.
  bool Fail(const std::string& message) {
    e_.line = line_;
    e_.message = message;
    return false;
  }

  // Each row may appear once and in any order. wellLines_ keeps the source line of each row for
  // the stack check.
  bool Well(const std::vector<std::string>& w) {
    long long row;
    if (w.size() != 3 || !ParseNumber(w[1], row) || row < 1 || row > kRows)
      return Fail("well takes a row from 1 to 10 and seven cells");
    if (w[2].size() != kCols) return Fail("well row needs exactly seven cells");
    for (char c : w[2])
      if (CellOfLetter(c) < 0) return Fail(std::string("bad cell letter '") + c + "'");
    for (auto& [r, cells] : r_.well)
      if (r == row) return Fail("well row given twice");
    r_.well.push_back({static_cast<int>(row), w[2]});
    wellLines_.push_back(line_);
    return true;
  }

  // Codes may be spread over several queue lines and are appended in order, with the total capped
  // at kMaxReplayQueue.
  bool Queue(const std::vector<std::string>& w) {
    for (size_t i = 1; i < w.size(); ++i) {
      long long v;
      if (!ParseNumber(w[i], v) || !((v >= 0 && v <= 24) || v == kWild))
        return Fail("queue takes block codes 0 to 24 and 82");
      if (r_.queue.size() == kMaxReplayQueue)
        return Fail("queue holds at most " + std::to_string(kMaxReplayQueue) + " codes");
      r_.queue.push_back(static_cast<std::int32_t>(v));
    }
    return true;
  }

  // Names and bounds come from RangeOfVariable. The same name may be set more than once, and every
  // setting is kept in order.
  bool Set(const std::vector<std::string>& w) {
    long long v;
    if (w.size() != 3 || !ParseNumber(w[2], v)) return Fail("set takes a name and a number");
    const auto range = RangeOfVariable(w[1]);
    if (!range) return Fail("unknown game variable '" + w[1] + "'");
    if (!range->Holds(v)) return Fail(w[1] + " takes " + range->Text());
    r_.sets.push_back({w[1], static_cast<std::int32_t>(v)});
    return true;
  }

  // What the recording machine contributed: the settings it started with, its sounds' lengths.
  bool Recorded(const std::vector<std::string>& w) {
    // Version 1 files may not carry these lines.
    if (version_ < 2) return Fail(w[0] + " needs 'morvandelsik-replay 2'");
    long long v;
    if (w[0] == "sound") {
      if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) return Fail("sound takes on or off");
      r_.sound = w[1] == "on";
    } else if (w[0] == "best") {
      if (w.size() != 2 || !ParseNumber(w[1], v) || v < 0 || v > 999999999)
        return Fail("best takes a score from 0 to 999999999");
      r_.best = static_cast<std::int32_t>(v);
    } else {
      if (w.size() != 3 || !ParseNumber(w[2], v) || v < 0 || v > kLongestHold)
        return Fail("hold takes a sound's name and milliseconds from 0 to 60000");
      // A name that is none of the game's sounds holds nothing.
      if (const auto sound = SoundOfFile(w[1])) r_.holds[*sound] = static_cast<std::uint32_t>(v);
    }
    return true;
  }

  // The time is '@' followed by a number. Each kind checks its own word count, and a wrong count
  // falls through to "unknown event".
  bool Event(const std::vector<std::string>& w) {
    long long t;
    if (!ParseNumber(w[0].substr(1), t) || t < 0 || t > 0xFFFFFFFFLL)
      return Fail("bad time '" + w[0] + "'");
    ReplayEvent e;
    e.time = static_cast<std::uint32_t>(t);
    e.line = line_;
    // Equal times are allowed, so several events may share one millisecond.
    if (!r_.events.empty() && e.time < r_.events.back().time) return Fail("time goes backwards");
    if (w.size() < 2) return Fail("event missing");
    const std::string& what = w[1];
    if (what == "menu" && w.size() == 3) {
      auto item = MenuOfName(w[2]);
      if (!item) return Fail("unknown menu item '" + w[2] + "'");
      e.kind = ReplayEvent::Kind::Menu;
      e.item = *item;
    } else if ((what == "down" || what == "up") && w.size() == 3) {
      e.vk = KeyOfName(w[2]);
      if (e.vk < 0) return Fail("unknown key '" + w[2] + "'");
      e.kind = what == "down" ? ReplayEvent::Kind::KeyDown : ReplayEvent::Kind::KeyUp;
    } else if (what == "mouse" && w.size() == 6) {
      const auto action = MouseOfName(w[2]);
      long long p, x, y;
      // Panel numbers 0 to 6 are the seven panels of panel::kPlaces.
      if (!action || !ParseNumber(w[3], p) || !ParseNumber(w[4], x) || !ParseNumber(w[5], y) ||
          p < 0 || p > 6 || std::abs(x) > kMaxMouseOffset || std::abs(y) > kMaxMouseOffset)
        return Fail("mouse takes down|move|up, a panel 0 to 6 and a position");
      e.kind = ReplayEvent::Kind::Mouse;
      e.mouse = *action;
      e.panel = static_cast<int>(p);
      e.x = static_cast<int>(x);
      e.y = static_cast<int>(y);
    } else if ((what == "shot" || what == "dump") && w.size() == 3) {
      const std::string extension = what == "shot" ? ".png" : ".json";
      if (!IsOutputName(w[2], extension))
        return Fail("a plain file name ending in " + extension + " is needed");
      e.kind = what == "shot" ? ReplayEvent::Kind::Shot : ReplayEvent::Kind::Dump;
      e.file = w[2];
    } else if (what == "dialog" && w.size() == 4 && w[2] == "key") {
      e.vk = KeyOfName(w[3]);
      if (e.vk < 0) return Fail("unknown key '" + w[3] + "'");
      e.kind = ReplayEvent::Kind::DialogKey;
    } else if (what == "dialog" && w.size() == 3 && w[2] == "close") {
      e.kind = ReplayEvent::Kind::DialogClose;
    } else if (what == "end" && w.size() == 2) {
      e.kind = ReplayEvent::Kind::End;
    } else if (what == "skip" && w.size() == 3 && version_ >= 2) {
      long long span;
      if (!ParseNumber(w[2], span) || span < 0 || span > 0x7FFFFFFFLL)
        return Fail("skip takes the milliseconds the clock jumps, from 0 to 2147483647");
      e.kind = ReplayEvent::Kind::Skip;
      e.span = static_cast<std::uint32_t>(span);
    } else {
      return Fail("unknown event '" + what + "'");
    }
    // Tested only after the event has parsed, so the first extra event is the line reported.
    if (r_.events.size() >= kMaxReplayEvents)
      return Fail("more than " + std::to_string(kMaxReplayEvents) + " events");
    r_.events.push_back(e);
    return true;
  }

  // Blocks stand on the floor or on other blocks: no gap under a block.
  bool CheckStacks() {
    for (int c = 0; c < kCols; ++c) {
      bool gap = false;
      for (int row = 1; row <= kRows; ++row) {
        const auto it = std::find_if(r_.well.begin(), r_.well.end(),
                                     [&](const auto& w) { return w.first == row; });
        const bool filled = it != r_.well.end() && it->second[c] != '.';
        if (filled && gap) {
          // wellLines_ runs parallel to r_.well, since Well pushes to both together.
          line_ = wellLines_[static_cast<size_t>(it - r_.well.begin())];
          return Fail("broken stack: a block over an empty cell in column " +
                      std::to_string(c + 1));
        }
        gap = gap || !filled;
      }
    }
    return true;
  }

  Replay& r_;
  ReplayError& e_;
  bool header_ = false;
  int version_ = 1;
  int line_ = 0;
  std::vector<int> wellLines_;
};

}  // namespace

// -1 marks a character that is no cell, which Well rejects.
std::int32_t CellOfLetter(char c) {
  switch (c) {
    case 'R': return 0;
    case 'G': return 1;
    case 'B': return 2;
    case 'Y': return 3;
    case 'M': return 4;
    case 'W': return kWild;
    case '.': return kEmpty;
    default: return -1;
  }
}

const char* MouseName(MouseAction action) {
  return kMouseNames[static_cast<int>(action)];
}

std::optional<MouseAction> MouseOfName(const std::string& name) {
  for (int i = 0; i < 3; ++i)
    if (name == kMouseNames[i]) return static_cast<MouseAction>(i);
  return std::nullopt;
}

// A single capital letter maps to its own character code, so "B" gives VK_B, 66. Lowercase letters
// are rejected.
int KeyOfName(const std::string& name) {
  if (name == "Left") return VK_LEFT;
  if (name == "Right") return VK_RIGHT;
  if (name == "Space") return VK_SPACE;
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return name[0];
  return -1;
}

std::string NameOfKey(int vk) {
  if (vk == VK_LEFT) return "Left";
  if (vk == VK_RIGHT) return "Right";
  if (vk == VK_SPACE) return "Space";
  return std::string(1, static_cast<char>(vk));
}

// number counts every line, blank and comment ones included, so errors carry the file's own line
// numbers.
std::optional<Replay> ParseReplay(std::istream& in, ReplayError& error) {
  Replay r;
  Parser p(r, error);
  LineReader reader(in);
  int number = 0;
  for (std::string line; reader.Next(line);) {
    ++number;
    // The mark is removed before the carriage return and comments are handled.
    if (number == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    // Drops one trailing carriage return from lines ending in CR LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto w = Words(line);
    if (w.empty()) continue;
    if (!p.Line(number, w)) return std::nullopt;
  }
  if (reader.Failure()) {
    // The reader stops partway into a line it has not counted yet, so that line is number + 1.
    error = {number + 1, reader.Failure()};
    return std::nullopt;
  }
  if (!p.Finish(number)) return std::nullopt;
  return r;
}

// Requires a plain file name: no leading dot, no slash or backslash, no control characters, and
// ending in the extension with ASCII case ignored. For example, "a.PNG" passes for ".png", while
// ".png" and "x/a.png" fail.
bool IsOutputName(const std::string& name, const std::string& extension) {
  const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  // Strictly longer, so at least one character comes before the extension.
  if (name.size() <= extension.size() || name.front() == '.') return false;
  if (name.find_first_of("/\\") != std::string::npos) return false;
  if (std::any_of(name.begin(), name.end(), control)) return false;
  // Compares backwards from the last character. Only the name is lowered, so the extension is
  // given in lowercase.
  return std::equal(extension.rbegin(), extension.rend(), name.rbegin(),
                    [&](char e, char n) { return e == lower(n); });
}

// Writes an event in the form Event parses back; the source line number is not written.
std::string FormatEvent(const ReplayEvent& e) {
  std::ostringstream out;
  out << "@" << e.time << " ";
  switch (e.kind) {
    case ReplayEvent::Kind::Menu: out << "menu " << MenuName(e.item); break;
    case ReplayEvent::Kind::KeyDown: out << "down " << NameOfKey(e.vk); break;
    case ReplayEvent::Kind::KeyUp: out << "up " << NameOfKey(e.vk); break;
    case ReplayEvent::Kind::Mouse:
      out << "mouse " << MouseName(e.mouse) << " " << e.panel << " " << e.x << " " << e.y;
      break;
    case ReplayEvent::Kind::Shot: out << "shot " << e.file; break;
    case ReplayEvent::Kind::Dump: out << "dump " << e.file; break;
    case ReplayEvent::Kind::DialogKey: out << "dialog key " << NameOfKey(e.vk); break;
    case ReplayEvent::Kind::DialogClose: out << "dialog close"; break;
    case ReplayEvent::Kind::End: out << "end"; break;
    case ReplayEvent::Kind::Skip: out << "skip " << e.span; break;
  }
  return out.str();
}

std::string FormatReplay(const Replay& r) {
  std::ostringstream out;
  out << "morvandelsik-replay 2\n";
  out << "seed " << r.seed << "\n";
  out << "tick0 " << r.tick0 << "\n";
  // Sound and best appear only when the replay holds them.
  if (r.sound) out << "sound " << (*r.sound ? "on" : "off") << "\n";
  if (r.best) out << "best " << *r.best << "\n";
  // In the order of the names, as they always stood.
  std::map<std::string, std::uint32_t> holds;
  for (const auto& [sound, ms] : r.holds) holds[SoundFile(sound)] = ms;
  for (const auto& [name, ms] : holds) out << "hold " << name << " " << ms << "\n";
  // Well rows are written in stored order, which for a parsed replay is file order.
  for (const auto& [row, cells] : r.well) out << "well " << row << " " << cells << "\n";
  if (!r.queue.empty()) {
    out << "queue";
    for (auto q : r.queue) out << " " << q;
    out << "\n";
  }
  for (const auto& [name, v] : r.sets) out << "set " << name << " " << v << "\n";
  for (const ReplayEvent& e : r.events) out << FormatEvent(e) << "\n";
  return out.str();
}

}  // namespace mv
