/*
 * Reads and edits profile text line by line, without turning it into a structure. Find walks the
 * lines once. It finds the first section whose name matches regardless of case, then the first key
 * line inside it. Get and Set both start from what Find reports. Set replaces the key's line in
 * place or inserts a new line (and a header when needed), using the line break the text already
 * uses.
 */
#include "app/profile_file.h"

#include <algorithm>

namespace mv {

namespace {

// Strips only spaces, tabs and carriage returns, so the \r of a \r\n line break is removed here
// too.
std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only ASCII letters are folded, so "Game" matches "GAME" but every other byte must be equal.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

bool IsComment(std::string_view line) {
  return !line.empty() && (line.front() == ';' || line.front() == '#');
}

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

}  // namespace

ProfileFile::ProfileFile(std::string text) : text_(std::move(text)) {}

ProfileFile::Found ProfileFile::Find(std::string_view section, std::string_view key) const {
  Found f{std::string::npos, std::string::npos, std::string::npos, {}, false};
  std::size_t pos = 0;
  while (pos < text_.size()) {
    std::size_t eol = text_.find('\n', pos);
    if (eol == std::string::npos) eol = text_.size();
    // next is where the following line starts; on a last line without a break it equals the text
    // size, which ends the loop.
    const std::size_t next = eol == text_.size() ? eol : eol + 1;
    const std::string_view line = Trim(std::string_view(text_).substr(pos, eol - pos));
    if (!line.empty() && line.front() == '[') {
      // Only the first section of the name counts.
      if (f.section) break;
      // Without a closing bracket find gives npos, and npos - 1 as a length takes the rest of the
      // line, so "[Game" still names Game.
      const std::string_view name = Trim(line.substr(1, line.find(']') - 1));
      if (SameName(name, section)) {
        f.section = true;
        f.sectionEnd = next;
      }
    } else if (f.section && !line.empty()) {
      // Every non-blank line, comments included, moves sectionEnd, so a new key lands after them
      // but before blank lines that separate sections.
      f.sectionEnd = next;
      const std::size_t eq = line.find('=');
      if (!IsComment(line) && eq != std::string_view::npos &&
          SameName(Trim(line.substr(0, eq)), key)) {
        f.lineBegin = pos;
        // lineBegin keeps any indentation, and lineEnd stops before a carriage return, so Set's
        // replacement keeps the line's \r\n.
        f.lineEnd = eol > pos && text_[eol - 1] == '\r' ? eol - 1 : eol;
        // Example: the line  Speed = "3"  gives 3; only one pair of matching quotes is removed.
        f.value = std::string(Unquote(Trim(line.substr(eq + 1))));
        return f;
      }
    }
    pos = next;
  }
  return f;
}

std::string ProfileFile::Get(std::string_view section, std::string_view key,
                             std::string_view fallback, std::size_t bufferSize) const {
  const Found f = Find(section, key);
  std::string value = f.lineBegin == std::string::npos ? std::string(Trim(fallback)) : f.value;
  // A bufferSize of 0 gives an empty string; with 5, "12345" comes back as "1234".
  const std::size_t room = bufferSize == 0 ? 0 : bufferSize - 1;
  if (value.size() > room) value.resize(room);
  return value;
}

std::string_view ProfileFile::LineBreak() const {
  // One \r\n anywhere makes every added line use \r\n; otherwise, empty text included, \n is used.
  return text_.find("\r\n") != std::string::npos ? "\r\n" : "\n";
}

void ProfileFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  const Found f = Find(section, key);
  const std::string br(LineBreak());
  const std::string line = std::string(key) + "=" + std::string(value);
  if (f.lineBegin != std::string::npos) {
    // Only the old key line's span is replaced, so its break stays; the key is written as the
    // caller spells it.
    text_.replace(f.lineBegin, f.lineEnd - f.lineBegin, line);
    return;
  }
  // A found section takes the new key after its last non-blank line; a missing section is appended
  // at the end.
  const std::size_t at = f.section ? f.sectionEnd : text_.size();
  // A last line without its line break gets one before anything is added after it.
  const std::string gap = at == text_.size() && !text_.empty() && text_.back() != '\n' ? br : "";
  const std::string header = f.section ? "" : "[" + std::string(section) + "]" + br;
  // Example: on empty text, Set("Game", "Scale", "2") leaves "[Game]\nScale=2\n".
  text_.insert(at, gap + header + line + br);
}

}  // namespace mv
