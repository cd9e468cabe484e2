/*
 * Keeps the ten best games sorted by score, highest first, and moves them to and from the BEST
 * section of the settings file as one "score,when,level" line per key, RANK1 to RANK10. Read
 * parses each rank's line and inserts the valid ones, so the table is re-sorted by score whatever
 * order the file held. Write puts each rank back and blanks the ranks past the last game. Add
 * ranks a finished game through the same Insert and, unlike Read, marks the table changed and
 * remembers the new place.
 */
#include "app/best_games.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "app/profile_file.h"
#include "game/game.h"

namespace mv {

namespace {

const char* const kSection = "BEST";
// The longest line a rank can hold, with room to spare for blanks a hand edit leaves.
constexpr std::size_t kLineRead = 80;
// The score cap of the rules has eight digits, the power level one.
constexpr int kMaxScore = 99'999'999;
constexpr int kMaxLevel = 9;

// Ranks count from 1, so the keys run RANK1 to RANK10.
std::string Key(int rank) {
  return "RANK" + std::to_string(rank);
}

// Only blanks are trimmed, not tabs; a field of blanks alone becomes empty and so fails its check.
std::string Trim(const std::string& s) {
  const auto begin = s.find_first_not_of(' ');
  if (begin == std::string::npos) return {};
  return s.substr(begin, s.find_last_not_of(' ') - begin + 1);
}

// A whole number of digits only, within 0 to max.
bool Number(const std::string& text, int max, int& value) {
  // Nine digits at most keep from_chars within an int (999,999,999 fits), so value is always set
  // before the cap is compared; a leading zero, as in "007", still reads as 7.
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value <= max;
}

int DaysIn(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Gregorian rule: 2024 and 2000 are leap years, 1900 is not; month must already be 1 to 12, as
  // ValidWhen checks before calling.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// "yyyy-MM-dd HH:mm:ss" naming a day of the calendar and a time of that day.
bool ValidWhen(const std::string& text) {
  // Each d must be a digit and every other character must match exactly, so the fields below can
  // be read from fixed positions.
  constexpr std::string_view kShape = "dddd-dd-dd dd:dd:dd";
  if (text.size() != kShape.size()) return false;
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return false;
  }
  const auto field = [&](std::size_t at, std::size_t width) {
    int value = 0;
    std::from_chars(text.data() + at, text.data() + at + width, value);
    return value;
  };
  const int year = field(0, 4), month = field(5, 2), day = field(8, 2);
  // The month range is checked before DaysIn indexes its table with it; "2023-02-29 10:00:00"
  // fails, since February 2023 has 28 days.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysIn(year, month)) return false;
  return field(11, 2) < 24 && field(14, 2) < 60 && field(17, 2) < 60;
}

}  // namespace

// With every field in its range the text is 19 characters, the shape ValidWhen accepts.
std::string BestGames::When(const LocalTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

std::string BestGames::Format(const BestGame& game) {
  return std::to_string(game.score) + "," + game.when + "," + std::to_string(game.level);
}

bool BestGames::Parse(const std::string& text, BestGame& game) {
  const auto first = text.find(',');
  // With no first comma the second search is skipped, and the line fails just below.
  const auto second = first == std::string::npos ? first : text.find(',', first + 1);
  // Exactly two commas: "12345,2026-12-13 05:31:50,3" splits into score, when and level, and a
  // third comma fails the line.
  if (second == std::string::npos || text.find(',', second + 1) != std::string::npos) return false;
  BestGame g;
  g.when = Trim(text.substr(first + 1, second - first - 1));
  // A score of 0 is refused as Add refuses it, so no line can bring a game without points into the
  // table.
  if (!Number(Trim(text.substr(0, first)), kMaxScore, g.score) || g.score == 0) return false;
  if (!Number(Trim(text.substr(second + 1)), kMaxLevel, g.level)) return false;
  if (!ValidWhen(g.when)) return false;
  // The output is touched only once every field has passed.
  game = g;
  return true;
}

BestGames BestGames::Read(const ProfileFile& file) {
  BestGames table;
  for (int rank = 1; rank <= kSize; ++rank) {
    BestGame g;
    // Insert, not Add: a table just read is neither changed nor has a latest game. A rank with a
    // damaged line is skipped, and the games below it move up.
    if (Parse(file.Get(kSection, Key(rank), "", kLineRead), g)) table.Insert(g);
  }
  return table;
}

void BestGames::Write(ProfileFile& file) const {
  for (int rank = 1; rank <= kSize; ++rank) {
    const auto i = static_cast<std::size_t>(rank - 1);
    // Ranks past the last game get an empty value, which wipes what an earlier, fuller table wrote
    // there.
    file.Set(kSection, Key(rank), i < games_.size() ? Format(games_[i]) : "");
  }
}

int BestGames::Add(const BestGame& game) {
  // Scores of 0 or less never enter.
  if (game.score <= 0) return -1;
  const int place = Insert(game);
  if (place < 0) return -1;
  latest_ = place;
  changed_ = true;
  return place;
}

// Below the games of equal score, so the one that got there first keeps its rank.
int BestGames::Insert(const BestGame& game) {
  // The table is sorted highest first, so upper_bound with this comparison finds the first game
  // with a strictly lower score: for 500, 300, 300, 100 a new 300 goes to place 3.
  const auto at = std::upper_bound(games_.begin(), games_.end(), game.score,
                                   [](int score, const BestGame& g) { return score > g.score; });
  const int place = static_cast<int>(at - games_.begin());
  // Place 10 or beyond lies outside the ten, and the table stays as it was.
  if (place >= kSize) return -1;
  games_.insert(at, game);
  // A full table drops its lowest game to make room.
  if (games_.size() > static_cast<std::size_t>(kSize)) games_.pop_back();
  return place;
}

BestGame BestGames::Highest() {
  BestGame game;
  game.score = kScoreCap;
  game.when = When({2088, 12, 28, 20, 58, 58});
  game.level = kTopLevel;
  return game;
}

}  // namespace mv
