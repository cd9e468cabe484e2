// A front end for tests: a wall clock the test moves, the wake-up it was last asked for, every
// sound, rectangle and menu change logged, and the settings text kept in memory.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/front_end.h"

namespace mv::test {

class MemoryStore : public SettingsStore {
 public:
  std::optional<std::string> Read() override { return text; }
  bool Write(const std::string& t) override {
    ++writes;
    text = t;
    return true;
  }
  std::string text;
  int writes = 0;
};

class FakeFrontEnd : public FrontEnd {
 public:
  std::uint32_t WallClock() override { return wall; }
  void ArmWakeup(int ms) override {
    armed = ms;
    armedAt = wall;
  }
  LocalTime LocalNow() override { return {2026, 12, 13, 21, 0, 0}; }
  void PlaySound(Sound sound, SoundMode mode) override { played.push_back({sound, mode}); }
  std::uint32_t SoundLength(Sound sound) override {
    const auto found = lengths.find(sound);
    return found == lengths.end() ? 0 : found->second;
  }
  void ShowRect(int, int, int, int) override { ++rects; }
  void MenuChanged(MenuItem) override {}
  SettingsStore& Store() override { return store; }
  void SettingsSaved(bool ok) override { saves.push_back(ok); }
  void CloseRequested() override { ++closeRequests; }
  void EnteredBestGames(int rank) override { ranks.push_back(rank); }

  std::uint32_t wall = 50000;
  // The wake-up last armed, in ms; -1 when none is.
  int armed = -1;
  // The wall clock when it was armed.
  std::uint32_t armedAt = 0;
  std::vector<std::pair<Sound, SoundMode>> played;
  std::map<Sound, std::uint32_t> lengths;
  int rects = 0;
  MemoryStore store;
  std::vector<bool> saves;
  std::vector<int> ranks;
  int closeRequests = 0;
};

}  // namespace mv::test
