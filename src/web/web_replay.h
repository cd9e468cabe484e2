// Plays a replay file into a game of the page: every input through the page's own entry points,
// at its moment on the game's clock, with the state dumps and pictures the file asks for. At each
// event's moment every pass due up to and including it runs first, each at the tick it is due.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/replay_schedule.h"
#include "game/replay_file.h"
#include "game/state_dump.h"
#include "web/web_shell.h"

namespace mv {

class WebReplay {
 public:
  // Takes over the shell's clock; the shell must not have started a game yet.
  WebReplay(WebShell& shell, Replay replay);

  // One step: the next pass due at or before the next event, else the next event. False once the
  // file has been played to its end.
  bool Step();
  bool Done() const;
  // Plays the whole file on the virtual clock.
  void RunFast();
  // Steps through everything due by `elapsed` ms of real time since the start; returns how long
  // the page may sleep until the next step, or -1 once the file is done.
  int Pace(std::uint32_t elapsed);

  // The dumps (JSON) and pictures (0x00RRGGBB) the file asked for, by their file names.
  const std::map<std::string, std::string>& Dumps() const { return dumps_; }
  const std::map<std::string, std::vector<Pixel>>& Shots() const { return shots_; }

 private:
  std::optional<std::uint32_t> PassIn() const;
  void Apply(const ReplayEvent& e);

  WebShell& shell_;
  ReplaySchedule schedule_;
  bool scenarioApplied_ = false;
  std::vector<SoundEvent> sounds_;
  std::map<std::string, std::string> dumps_;
  std::map<std::string, std::vector<Pixel>> shots_;
};

}  // namespace mv
