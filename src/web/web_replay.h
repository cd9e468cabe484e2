// A replay file watched in a game of the page: the session plays it, and this keeps the state
// dumps and pictures the file asks for, by their file names, for the page to read.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "web/web_shell.h"

namespace mv {

class WebReplay final : private ReplayOutput {
 public:
  // The shell must not have started a game yet.
  WebReplay(WebShell& shell, Replay replay);

  bool Done() const { return shell_.session().ReplayDone(); }
  // Plays the whole file on the virtual clock.
  void RunFast() { shell_.session().RunFast(); }
  // Steps through everything due by `elapsed` ms of real time since the start; returns how long
  // the page may sleep until the next step, or -1 once the file is done.
  int Pace(std::uint32_t elapsed);

  // The dumps (JSON) and pictures (0x00RRGGBB) the file asked for, by their file names.
  const std::map<std::string, std::string>& Dumps() const { return dumps_; }
  const std::map<std::string, std::vector<Pixel>>& Shots() const { return shots_; }

 private:
  void Shot(const ReplayEvent& e) override;
  void Dump(const ReplayEvent& e, const std::string& text) override { dumps_[e.file] = text; }

  WebShell& shell_;
  std::map<std::string, std::string> dumps_;
  std::map<std::string, std::vector<Pixel>> shots_;
};

}  // namespace mv
