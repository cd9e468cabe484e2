#include "shell/window/game_description.h"

#include <QStringList>
#include <iterator>

#include "game/cells.h"

namespace mv {

namespace {

QString ColourName(int colour) {
  switch (colour) {
    case 0: return QStringLiteral("red");
    case 1: return QStringLiteral("green");
    case 2: return QStringLiteral("blue");
    case 3: return QStringLiteral("yellow");
    default: return QStringLiteral("magenta");
  }
}

QString SlideText(int slide) {
  switch (slide) {
    case -1: return QStringLiteral("pushes its row one cell left");
    case 1: return QStringLiteral("pushes its row one cell right");
    case -2: return QStringLiteral("pushes its row two cells left");
    case 2: return QStringLiteral("pushes its row two cells right");
    default: return QString();
  }
}

}  // namespace

QString PhaseText(GamePhase phase) {
  switch (phase) {
    case GamePhase::Idle:
      return QStringLiteral("No game. Press the green button or Ctrl+N to start.");
    case GamePhase::Playing: return QStringLiteral("Playing");
    case GamePhase::Paused: return QStringLiteral("Paused");
    case GamePhase::Ending:
    case GamePhase::Ended:
      return QStringLiteral("Game over. Press the green button or Ctrl+N to play again.");
  }
  return QString();
}

QString BlockText(int code) {
  if (code == kWild) return QStringLiteral("wildcard, joins any colour");
  if (!IsBlock(code)) return QStringLiteral("none");
  const QString kind = SlideText(SlideOf(code));
  const QString colour = ColourName(ColourOf(code));
  return kind.isEmpty() ? colour : QStringLiteral("%1, %2").arg(colour, kind);
}

QString GaugeText(const Game& game) {
  QStringList lit;
  for (int k = 0; k < static_cast<int>(std::size(game.Gauge[1])); ++k)
    if (game.Gauge[1][k] != 0) lit << ColourName(k);
  if (lit.isEmpty()) return QStringLiteral("no colour lit");
  return QStringLiteral("lit: %1").arg(lit.join(QStringLiteral(", ")));
}

}  // namespace mv
