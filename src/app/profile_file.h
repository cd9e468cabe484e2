// The text of a profile (INI) file, read and changed the way the classic profile calls do:
// sections and keys match whatever their case, a read is cut to the caller's buffer, and a write
// changes only its own line, so comments and other sections survive.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mv {

class ProfileFile {
 public:
  explicit ProfileFile(std::string text = {});

  // The value of key in section, without the blanks around it and without one pair of quotes
  // around it; fallback when the section or the key is missing. Like a reader handed a buffer of
  // bufferSize characters including the terminating zero, at most bufferSize - 1 characters come
  // back.
  std::string Get(std::string_view section, std::string_view key, std::string_view fallback,
                  std::size_t bufferSize) const;

  // Replaces the key's line in its section, or adds the key at the end of the section, or adds the
  // section at the end of the text.
  void Set(std::string_view section, std::string_view key, std::string_view value);

  const std::string& Text() const { return text_; }

 private:
  struct Found {
    std::size_t sectionEnd;  // where a new key of the section goes
    std::size_t lineBegin;   // the key's line, npos when the key is missing
    std::size_t lineEnd;     // the end of that line, before its line break
    std::string value;
    bool section;
  };
  Found Find(std::string_view section, std::string_view key) const;
  std::string_view LineBreak() const;

  std::string text_;
};

}  // namespace mv
