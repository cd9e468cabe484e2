// Where the settings text is kept between runs: a file on a desktop, the browser's storage on the
// web. The layer reads and changes the text; only the store knows where it lives.
#pragma once

#include <optional>
#include <string>

namespace mv {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // The text the values are read from at start-up: empty when there is none yet; nothing when
  // what is stored cannot be settings.
  virtual std::optional<std::string> Read() = 0;
  // The text a save starts from, so that lines written by hand meanwhile are kept: empty when
  // there is none; nothing when what stands where the save goes cannot be settings, which is then
  // left as it is.
  virtual std::optional<std::string> ReadBeforeWrite() { return Read(); }
  // Replaces the stored text whole; false when that failed, the old text then stays.
  virtual bool Write(const std::string& text) = 0;
};

}  // namespace mv
