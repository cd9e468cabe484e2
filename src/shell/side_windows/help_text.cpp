#include "shell/side_windows/help_text.h"

#include <cstddef>

namespace mv {

namespace {

struct Line {
  const char* what;
  const char* does;
};

const Line kKeys[] = {
    {"Left, Right", "move the cursor"},
    {"Space", "throw the waiting block"},
    {"B", "set off the bomb (needs a power level)"},
    {"P, Pause", "pause the game, and go on with it"},
    {"Ctrl+N", "start a game"},
    {"Ctrl+Q", "quit"},
    {"Ctrl+H", "the ten best games"},
    {"Ctrl+Comma", "preferences: the help at start, symbols on the colours"},
    {"F1", "how to play, in a window beside the game"},
    {"Ctrl+Plus", "a larger window, its pixels crisp"},
    {"Ctrl+Minus", "a smaller window"},
    {"Ctrl+0", "the window at its own size"},
    {"Gamepad", "D-pad, stick: move; south: throw; west, east: bomb; Start: pause"},
};

// The buttons at the bottom of the window, from left to right, and the crown under the score.
const Line kButtons[] = {
    {"Red, on the left", "stops the game; without a game it quits the program."},
    {"Green, in the middle", "starts a new game; it stays lit while a game runs."},
    {"Yellow, on the right", "pauses the game and goes on with it; it is grey without a game."},
    {"The crown",
     "under the score switches the display between the score of this game and the "
     "best score."},
};

// The menus as the window shows them, with what each item means.
const Line kGameMenu[] = {
    {"ｽﾀｰﾄ", "Start: a new game"},
    {"ﾎﾟｰｽﾞ", "Pause: the game stands still until you choose it again"},
    {"ｹﾞｰﾑ中止", "Stop game: end this game now"},
    {"Morvandelsik の終了", "Quit Morvandelsik"},
};
const Line kOptionMenu[] = {
    {"効果音", "Sound effects: on while the item is checked"},
    {"ﾊﾞｰｼﾞｮﾝ情報", "Version information"},
};

template <std::size_t N>
QString Table(const Line (&lines)[N]) {
  QString html = QStringLiteral("<table cellspacing='0' cellpadding='2'>");
  for (const Line& l : lines)
    html += QStringLiteral("<tr><td><b>%1</b>&nbsp;&nbsp;</td><td>%2</td></tr>")
                .arg(QString::fromUtf8(l.what), QString::fromUtf8(l.does));
  return html + QStringLiteral("</table>");
}

QString Section(const char* title, const QString& body) {
  return QStringLiteral("<h3>%1</h3>%2").arg(QString::fromUtf8(title), body);
}

QString Paragraph(const char* text) {
  return QStringLiteral("<p>%1</p>").arg(QString::fromUtf8(text));
}

}  // namespace

QString KeyList() {
  QString text;
  for (const Line& k : kKeys)
    text += QStringLiteral("  %1%2\n")
                .arg(QString::fromUtf8(k.what), -16)
                .arg(QString::fromUtf8(k.does));
  return text;
}

QString HowToPlayHtml() {
  // A new player first needs to know how a game begins.
  QString html = Paragraph(
      "<b>To start a game, press the green button under the well, Ctrl+N, or ｽﾀｰﾄ in the ｹﾞｰﾑ "
      "menu.</b> F1 opens this window again at any time.");
  html += Section("The goal",
                  Paragraph("Throw the coloured blocks into the well so that four or more of one "
                            "colour stand in a line: upright, across or on a slant. Such a line "
                            "vanishes and the blocks above it fall. The waiting block in the Next "
                            "panel slides to the left and is thrown by itself when it gets "
                            "there.") +
                      Paragraph("The game ends when a block is thrown into a full column, or when "
                                "the top row is full while the power level is 0."));
  html += Section("Keys", Table(kKeys));
  html += Section("Buttons", Table(kButtons));
  html += Section("Menus", Paragraph("<b>ｹﾞｰﾑ</b> (Game, Alt+G)") + Table(kGameMenu) +
                               Paragraph("<b>ｵﾌﾟｼｮﾝ</b> (Options, Alt+O)") + Table(kOptionMenu));
  html += Section("Special blocks",
                  Paragraph("A block with an arrow pushes the row it lands in one cell to the "
                            "left or right, twice for a double arrow; blocks pushed out at one "
                            "side come back at the other. A wildcard joins a line of any colour."));
  html += Section("Points and chains",
                  Paragraph("A line of four blocks is worth 4,000 points, five 7,500, six 12,000: "
                            "(length &minus; 2) &times; 500 &times; length. When the falling "
                            "blocks complete new lines, they form a chain: the lines of the second "
                            "link count twice, those of the third three times, and so on."));
  html += Section("Power level",
                  Paragraph("Every line lights its colour in the gauge under the well. When all "
                            "five colours are lit, the power level rises by one, up to 9, and a "
                            "bonus of 10,000 points is paid (50,000 at level 9). While the level "
                            "is above 0, every point is multiplied by the level plus one, and a "
                            "full top row does not end the game."));
  html += Section("The bomb",
                  Paragraph("B spends one power level on the bomb. It opens a bonus period of "
                            "ten seconds, counted down in the power panel, in which three blocks "
                            "of one colour in a line are enough. Lines made in the bonus period "
                            "light no colours in the gauge."));
  return html;
}

}  // namespace mv
