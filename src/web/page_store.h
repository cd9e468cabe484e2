// The settings text as the page keeps it in the browser's storage. The page hands in what it holds
// before each read or save and stores what a save wrote; text that cannot be settings never gets
// here (the page keeps it aside and hands in none).
#pragma once

#include <optional>
#include <string>

#include "app/settings_store.h"

namespace mv {

class PageStore : public SettingsStore {
 public:
  std::optional<std::string> Read() override { return kept; }
  bool Write(const std::string& text) override {
    kept = text;
    return true;
  }

  // What the page's storage holds now; after a save, what it is to hold.
  std::string kept;
};

}  // namespace mv
