// The table of the ten best games: score, when the game ended and the power level it reached. It
// lives in the program's own section of the settings file, one line a rank.
#pragma once

#include <string>
#include <vector>

namespace mv {

class ProfileFile;

// A local date and time, as the shell's clock gives it.
struct LocalTime {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

struct BestGame {
  int score = 0;
  std::string when;  // local date and time the game ended, "2026-12-13 05:31:50"
  int level = 0;
};

class BestGames {
 public:
  static constexpr int kSize = 10;

  // Every rank whose line is valid, in the order of their scores; a damaged or hand-edited line
  // is left out and the rest still count.
  static BestGames Read(const ProfileFile& file);
  // Ranks 1 to 10; an empty rank is written empty, so no stale line survives.
  void Write(ProfileFile& file) const;

  // Ranks a finished game: below the games of equal score already there. Returns its place from 0,
  // or -1 when it is not among the ten best (a game without points never is).
  int Add(const BestGame& game);

  const std::vector<BestGame>& Games() const { return games_; }
  // The place of the last game that entered the table in this run, -1 for none.
  int Latest() const { return latest_; }
  bool Changed() const { return changed_; }

  // "12345,2026-12-13 05:31:50,3", and back; false for a line that is not one.
  static std::string Format(const BestGame& game);
  // The local date and time as a line holds it.
  static std::string When(const LocalTime& time);
  static bool Parse(const std::string& text, BestGame& game);
  // The highest score and level a game can reach: the widest the table ever has to show.
  static BestGame Highest();

 private:
  int Insert(const BestGame& game);

  std::vector<BestGame> games_;
  int latest_ = -1;
  bool changed_ = false;
};

}  // namespace mv
