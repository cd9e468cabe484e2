#include "shell/window/game_description.h"

#include <QCoreApplication>
#include <QStringList>
#include <iterator>

#include "game/cells.h"

namespace mv {

namespace {

QString ColourName(int colour) {
  switch (colour) {
    case 0: return QCoreApplication::translate("GameDescription", "red");
    case 1: return QCoreApplication::translate("GameDescription", "green");
    case 2: return QCoreApplication::translate("GameDescription", "blue");
    case 3: return QCoreApplication::translate("GameDescription", "yellow");
    default: return QCoreApplication::translate("GameDescription", "magenta");
  }
}

QString SlideText(int slide) {
  switch (slide) {
    case -1: return QCoreApplication::translate("GameDescription", "pushes its row one cell left");
    case 1: return QCoreApplication::translate("GameDescription", "pushes its row one cell right");
    case -2: return QCoreApplication::translate("GameDescription", "pushes its row two cells left");
    case 2: return QCoreApplication::translate("GameDescription", "pushes its row two cells right");
    default: return QString();
  }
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
  return QString();
}

QString BlockText(int code) {
  if (code == kWild)
    return QCoreApplication::translate("GameDescription", "wildcard, joins any colour");
  if (!IsBlock(code)) return QCoreApplication::translate("GameDescription", "none");
  const QString kind = SlideText(SlideOf(code));
  const QString colour = ColourName(ColourOf(code));
  return kind.isEmpty() ? colour : QStringLiteral("%1, %2").arg(colour, kind);
}

QString GaugeText(const GameView& game) {
  QStringList lit;
  for (int k = 0; k < static_cast<int>(game.gaugeLit.size()); ++k)
    if (game.gaugeLit[k]) lit << ColourName(k);
  if (lit.isEmpty()) return QCoreApplication::translate("GameDescription", "no colour lit");
  return QStringLiteral("lit: %1").arg(lit.join(QStringLiteral(", ")));
}

}  // namespace mv
