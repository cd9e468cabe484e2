/*
 * Turns the game's view into words for a screen reader. FactsOf copies what is told from a
 * GameView into a GameFacts, and the text functions describe a phase, a block, the blocks in hand
 * and next, and the cursor's column. Commentary keeps the facts it last told, and each call of
 * News compares fresh facts with them so that it says only what changed. Its first call only
 * records and returns an empty string.
 */
#include "shell/window/game_description.h"

#include <QCoreApplication>
#include <QStringList>

#include "game/cells.h"

namespace mv {

namespace {

// Colours 0 to 3 have their own names; every other value, negative ones included, is magenta.
QString ColourName(int colour) {
  switch (colour) {
    case 0: return QCoreApplication::translate("GameDescription", "red");
    case 1: return QCoreApplication::translate("GameDescription", "green");
    case 2: return QCoreApplication::translate("GameDescription", "blue");
    case 3: return QCoreApplication::translate("GameDescription", "yellow");
    default: return QCoreApplication::translate("GameDescription", "magenta");
  }
}

// Only a slide of one or two cells either way has words. Any other value, zero included, gives an
// empty string, which BlockText reads as a block that only has a colour.
QString SlideText(int slide) {
  switch (slide) {
    case -1: return QCoreApplication::translate("GameDescription", "pushes its row one cell left");
    case 1: return QCoreApplication::translate("GameDescription", "pushes its row one cell right");
    case -2: return QCoreApplication::translate("GameDescription", "pushes its row two cells left");
    case 2: return QCoreApplication::translate("GameDescription", "pushes its row two cells right");
    default: return QString();
  }
}

// The gauge's index is the colour number, so the lit colours come out in colour order.
QStringList GaugeLit(const GameView& game) {
  QStringList lit;
  for (std::size_t k = 0; k < game.gaugeLit.size(); ++k)
    if (game.gaugeLit[k]) lit << ColourName(static_cast<int>(k));
  return lit;
}

QString GaugeText(const QStringList& lit) {
  if (lit.isEmpty()) return QCoreApplication::translate("GameDescription", "no colour lit");
  return QStringLiteral("lit: %1").arg(lit.join(QStringLiteral(", ")));
}

}  // namespace

QString PhaseText(GamePhase phase) {
  switch (phase) {
    case GamePhase::Idle:
      return QCoreApplication::translate("GameDescription",
                                         "No game. Press the green button or Ctrl+N to start.");
    case GamePhase::Playing: return QCoreApplication::translate("GameDescription", "Playing");
    case GamePhase::Paused: return QCoreApplication::translate("GameDescription", "Paused");
    case GamePhase::Ending:
    case GamePhase::Ended:
      return QCoreApplication::translate(
          "GameDescription", "Game over. Press the green button or Ctrl+N to play again.");
  }
  // Reached only for a value outside the enumerators, since every named phase returns above.
  return QString();
}

QString BlockText(int code) {
  // The wildcard is tested before IsBlock, so it is described whatever IsBlock says of it.
  if (code == kWild)
    return QCoreApplication::translate("GameDescription", "wildcard, joins any colour");
  if (!IsBlock(code)) return QCoreApplication::translate("GameDescription", "none");
  const QString kind = SlideText(SlideOf(code));
  const QString colour = ColourName(ColourOf(code));
  // For example, colour 1 with slide 1 reads "green, pushes its row one cell right"; with slide 0
  // it reads just "green".
  return kind.isEmpty() ? colour : QStringLiteral("%1, %2").arg(colour, kind);
}

QString BlocksText(const GameFacts& f) {
  return QCoreApplication::translate("GameDescription", "In hand: %1. Next: %2.")
      .arg(BlockText(f.held), BlockText(f.next));
}

QString ColumnText(int column) {
  return QCoreApplication::translate("GameDescription", "Column %1.").arg(column);
}

GameFacts FactsOf(const GameView& g) {
  GameFacts f;
  f.phase = g.phase;
  f.over = g.gameOver;
  f.showsBest = g.showingBest;
  // While the crown shows the best, the shown score is the best's text, but score still holds this
  // game's.
  f.shownScore = f.showsBest ? QString::fromStdString(g.bestText) : QString::number(g.score);
  f.score = g.score;
  f.powerLevel = g.powerLevel;
  f.bombReady = g.bombReady;
  f.settled = g.settled;
  f.held = g.piece[1];
  f.next = g.piece[2];
  f.column = g.cursorCol;
  const QStringList lit = GaugeLit(g);
  f.gauge = GaugeText(lit);
  f.gaugeLit = static_cast<int>(lit.size());
  return f;
}

QString Commentary::News(const GameFacts& now) {
  if (!known_) {
    known_ = true;
    Remember(now);
    return QString();
  }
  QStringList news;
  const bool over = now.phase == GamePhase::Ending || now.phase == GamePhase::Ended;
  // A game starting from none passes through its ending for a moment: only a game ends.
  const bool starting = over && phase_ == GamePhase::Idle;
  // Phases are compared by their text, so Ending and Ended, which read alike, count as one phase
  // and a move between them says nothing.
  if (PhaseText(now.phase) != PhaseText(phase_) && !starting) {
    news << PhaseText(now.phase);
    if (over)
      news << QCoreApplication::translate("GameDescription", "Final score %1.").arg(now.score);
    // A new game: nothing of it has been said yet.
    if (now.phase == GamePhase::Playing && phase_ != GamePhase::Paused) {
      // Zeroed so that the new game's column, 1 at the left, is always said, along with any power
      // level above 0 and a bomb that is already ready.
      score_ = 0;
      powerLevel_ = 0;
      bombReady_ = false;
      column_ = 0;
    }
  }
  phase_ = now.phase;
  // Outside play only the phase is said and Remember is skipped, so when play resumes the facts
  // are compared with the last ones told in play.
  if (now.phase != GamePhase::Playing) return news.join(QLatin1Char(' '));
  if (now.column != column_) news << ColumnText(now.column);
  if (now.held != held_ || now.next != next_) news << BlocksText(now);
  // An unsettled score is neither said nor remembered, so the steps of a chain pass in silence.
  if (now.settled && now.score != score_)
    news << QCoreApplication::translate("GameDescription", "Score %1.").arg(now.score);
  // Only a rise is said; a lower level is still stored by Remember.
  if (now.powerLevel > powerLevel_)
    news << QCoreApplication::translate("GameDescription", "Power level %1.").arg(now.powerLevel);
  if (now.bombReady && !bombReady_)
    news << QCoreApplication::translate("GameDescription", "Bomb ready: press B.");
  Remember(now);
  return news.join(QLatin1Char(' '));
}

// The score is taken only once it stands.
void Commentary::Remember(const GameFacts& now) {
  phase_ = now.phase;
  if (now.settled) score_ = now.score;
  powerLevel_ = now.powerLevel;
  bombReady_ = now.bombReady;
  held_ = now.held;
  next_ = now.next;
  column_ = now.column;
}

}  // namespace mv
