// The game's state in words, for players who cannot see it: what a screen reader says of the
// phase of a game, of a block and of the power gauge, and the news it tells as a game goes on.
#pragma once

#include <QString>

#include "app/session.h"

namespace mv {

// Everything a screen reader tells of the game, read from it in one place.
struct GameFacts {
  GamePhase phase = GamePhase::Idle;
  bool over = false;       // the game has ended: the left button quits instead of stopping it
  bool showsBest = false;  // the crown shows the best score in place of this game's
  QString shownScore;      // the score as the score panel shows it
  int score = 0;           // this game's score
  int powerLevel = 0;
  bool bombReady = false;  // the bomb key would be taken now
  bool settled = false;    // no throw, slide, chain or bomb under way: the score stands
  int held = 0;            // the cell code of the block in hand
  int next = 0;            // the cell code of the next block
  int column = 0;          // the cursor's column, 1 at the left
  QString gauge;           // the colours lit in the power gauge
  int gaugeLit = 0;        // how many of them
};

GameFacts FactsOf(const GameView& game);

QString PhaseText(GamePhase phase);
// A block by its cell code: its colour, and what it does beyond it.
QString BlockText(int code);
// The block in hand and the next one.
QString BlocksText(const GameFacts& facts);
QString ColumnText(int column);

// What is worth saying as the game goes on, said once: a change of phase (with the final score at
// the end), the score once a chain has settled (not each of its steps), a new power level and a
// bomb becoming ready, the block in hand and the next one as they come, and the cursor's column
// as it moves.
class Commentary {
 public:
  // The news since the last call, or nothing.
  QString News(const GameFacts& now);

 private:
  void Remember(const GameFacts& now);

  bool known_ = false;
  GamePhase phase_ = GamePhase::Idle;
  int score_ = 0;
  int powerLevel_ = 0;
  bool bombReady_ = false;
  int held_ = 0;
  int next_ = 0;
  int column_ = 0;
};

}  // namespace mv
