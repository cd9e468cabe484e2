/*
 * Builds the help in two forms from the same tables of English texts: a plain key list padded into
 * columns for a terminal, and an HTML page of headed sections for a rich-text view.
 * QT_TRANSLATE_NOOP only marks a text to be gathered for translation and leaves it unchanged; the
 * translating happens in Tr each time the help is built. Each table row pairs a key, button or
 * menu caption with what it does, and the HTML page sets the tables between paragraphs of rules.
 */
#include "shell/side_windows/help_text.h"

#include <algorithm>
#include <cstddef>

#include "shell/language/translations.h"

namespace mv {

namespace {

// Each text is English; a line whose words are marked is shown in the desktop's language, while
// the menus' own captions stand as the window shows them.
struct Line {
  // A caption left unmarked, such as a key combination, is not gathered for translation.
  const char* what;
  const char* does;
};

// Every text shown passes through here under the one context HowToPlay, the same context the marks
// use, so a marked text can find its translation.
QString Tr(const char* text) {
  return Translated("HowToPlay", text);
}

// These rows feed both KeyList and the Keys section of the page, in this order.
const Line kKeys[] = {
    {QT_TRANSLATE_NOOP("HowToPlay", "Left, Right"),
     QT_TRANSLATE_NOOP("HowToPlay", "move the cursor")},
    {QT_TRANSLATE_NOOP("HowToPlay", "Space"),
     QT_TRANSLATE_NOOP("HowToPlay", "throw the waiting block")},
    {"B", QT_TRANSLATE_NOOP("HowToPlay", "set off the bomb (needs a power level)")},
    {QT_TRANSLATE_NOOP("HowToPlay", "P, Pause"),
     QT_TRANSLATE_NOOP("HowToPlay", "pause the game, and go on with it")},
    {"Ctrl+N", QT_TRANSLATE_NOOP("HowToPlay", "start a game")},
    {"Ctrl+Q", QT_TRANSLATE_NOOP("HowToPlay", "quit")},
    {"Ctrl+H", QT_TRANSLATE_NOOP("HowToPlay", "the ten best games")},
    {"Ctrl+Comma",
     QT_TRANSLATE_NOOP("HowToPlay", "preferences: the help at start, symbols on the colours")},
    {"F1", QT_TRANSLATE_NOOP("HowToPlay", "how to play, in a window beside the game")},
    {"Ctrl+Plus", QT_TRANSLATE_NOOP("HowToPlay", "a larger window, its pixels crisp")},
    {"Ctrl+Minus", QT_TRANSLATE_NOOP("HowToPlay", "a smaller window")},
    {"Ctrl+0", QT_TRANSLATE_NOOP("HowToPlay", "the window at its own size")},
    {QT_TRANSLATE_NOOP("HowToPlay", "Gamepad"),
     QT_TRANSLATE_NOOP("HowToPlay",
                       "D-pad, stick: move; south: throw; west, east: bomb; Start: pause")},
};

// The buttons at the bottom of the window, from left to right, and the crown under the score.
const Line kButtons[] = {
    {QT_TRANSLATE_NOOP("HowToPlay", "Red, on the left"),
     QT_TRANSLATE_NOOP("HowToPlay", "stops the game; without a game it quits the program.")},
    {QT_TRANSLATE_NOOP("HowToPlay", "Green, in the middle"),
     QT_TRANSLATE_NOOP("HowToPlay", "starts a new game; it stays lit while a game runs.")},
    {QT_TRANSLATE_NOOP("HowToPlay", "Yellow, on the right"),
     QT_TRANSLATE_NOOP("HowToPlay",
                       "pauses the game and goes on with it; it is grey without a game.")},
    {QT_TRANSLATE_NOOP("HowToPlay", "The crown"),
     QT_TRANSLATE_NOOP(
         "HowToPlay",
         "under the score switches the display between the score of this game and the "
         "best score.")},
};

// The menus as the window shows them, with what each item means.
const Line kGameMenu[] = {
    {"ｽﾀｰﾄ", QT_TRANSLATE_NOOP("HowToPlay", "Start: a new game")},
    {"ﾎﾟｰｽﾞ",
     QT_TRANSLATE_NOOP("HowToPlay", "Pause: the game stands still until you choose it again")},
    {"ｹﾞｰﾑ中止", QT_TRANSLATE_NOOP("HowToPlay", "Stop game: end this game now")},
    {"Morvandelsik の終了", QT_TRANSLATE_NOOP("HowToPlay", "Quit Morvandelsik")},
};
const Line kOptionMenu[] = {
    {"効果音", QT_TRANSLATE_NOOP("HowToPlay", "Sound effects: on while the item is checked")},
    {"ﾊﾞｰｼﾞｮﾝ情報", QT_TRANSLATE_NOOP("HowToPlay", "Version information")},
};

// A terminal gives a Chinese or Japanese character, and a full-width form, two columns.
int Columns(const QString& text) {
  // Each UTF-16 unit in the range U+2E80 to U+A4CF or among the full-width forms U+FF01 to U+FF60
  // counts two columns and any other unit one, half-width forms included; a text of two full-width
  // letters and three ASCII letters counts 7.
  int columns = 0;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    columns += (u >= 0x2E80 && u < 0xA4D0) || (u >= 0xFF01 && u <= 0xFF60) ? 2 : 1;
  }
  return columns;
}

// Always at least one blank, so a text as wide as the column or wider still stands apart from what
// follows: "Space", 5 columns, padded to 16 gets 11 blanks, and an 18-column text gets 1.
QString Padded(const QString& text, int columns) {
  return text + QString(std::max(1, columns - Columns(text)), QLatin1Char(' '));
}

// Each row puts the translated caption in bold, kept from its meaning by two non-breaking spaces;
// both texts go to arg in one call, so a percent sign inside a translation is not taken as a
// placeholder.
template <std::size_t N>
QString Table(const Line (&lines)[N]) {
  QString html = QStringLiteral("<table cellspacing='0' cellpadding='2'>");
  for (const Line& l : lines)
    html += QStringLiteral("<tr><td><b>%1</b>&nbsp;&nbsp;</td><td>%2</td></tr>")
                .arg(Tr(l.what), Tr(l.does));
  return html + QStringLiteral("</table>");
}

QString Section(const char* title, const QString& body) {
  return QStringLiteral("<h3>%1</h3>%2").arg(Tr(title), body);
}

// Texts are inserted without escaping, so the bold tags and entities such as &times; in the marked
// strings are read as markup.
QString Paragraph(const char* text) {
  return QStringLiteral("<p>%1</p>").arg(Tr(text));
}

}  // namespace

// One line per key, indented by two blanks and ending in a newline; the meaning starts after 18
// columns whenever the translated key name fits in 16.
QString KeyList() {
  QString text;
  for (const Line& k : kKeys)
    text += QStringLiteral("  %1%2\n").arg(Padded(Tr(k.what), 16), Tr(k.does));
  return text;
}

QString HowToPlayHtml() {
  // A new player first needs to know how a game begins.
  QString html = Paragraph(QT_TRANSLATE_NOOP(
      "HowToPlay",
      "<b>To start a game, press the green button under the well, Ctrl+N, or ｽﾀｰﾄ in the ｹﾞｰﾑ "
      "menu.</b> F1 opens this window again at any time."));
  html += Section(
      QT_TRANSLATE_NOOP("HowToPlay", "The goal"),
      Paragraph(QT_TRANSLATE_NOOP(
          "HowToPlay",
          "Throw the coloured blocks into the well so that four or more of one colour stand in a "
          "line: upright, across or on a slant. Such a line vanishes and the blocks above it "
          "fall. The waiting block in the Next panel slides to the left and is thrown by itself "
          "when it gets there.")) +
          Paragraph(QT_TRANSLATE_NOOP("HowToPlay",
                                      "The game ends when a block is thrown into a full column, "
                                      "or when the top row is full while the power level is 0.")));
  html += Section(QT_TRANSLATE_NOOP("HowToPlay", "Keys"), Table(kKeys));
  html += Section(QT_TRANSLATE_NOOP("HowToPlay", "Buttons"), Table(kButtons));
  // The menu captions in the two tables stand untranslated, so each title paragraph gives the
  // menu's English name and its Alt key.
  html += Section(QT_TRANSLATE_NOOP("HowToPlay", "Menus"),
                  Paragraph(QT_TRANSLATE_NOOP("HowToPlay", "<b>ｹﾞｰﾑ</b> (Game, Alt+G)")) +
                      Table(kGameMenu) +
                      Paragraph(QT_TRANSLATE_NOOP("HowToPlay", "<b>ｵﾌﾟｼｮﾝ</b> (Options, Alt+O)")) +
                      Table(kOptionMenu));
  html += Section(
      QT_TRANSLATE_NOOP("HowToPlay", "Special blocks"),
      Paragraph(QT_TRANSLATE_NOOP(
          "HowToPlay",
          "A block with an arrow pushes the row it lands in one cell to the left or right, twice "
          "for a double arrow; blocks pushed out at one side come back at the other. A wildcard "
          "joins a line of any colour.")));
  // The figures given agree with the stated rule: (4 − 2) × 500 × 4 = 4,000, (5 − 2) × 500 × 5 =
  // 7,500 and (6 − 2) × 500 × 6 = 12,000, so a change to the rule or the figures must keep them
  // agreeing.
  html += Section(
      QT_TRANSLATE_NOOP("HowToPlay", "Points and chains"),
      Paragraph(QT_TRANSLATE_NOOP(
          "HowToPlay",
          "A line of four blocks is worth 4,000 points, five 7,500, six 12,000: (length &minus; 2) "
          "&times; 500 &times; length. When the falling blocks complete new lines, they form a "
          "chain: the lines of the second link count twice, those of the third three times, and "
          "so on.")));
  html += Section(
      QT_TRANSLATE_NOOP("HowToPlay", "Power level"),
      Paragraph(QT_TRANSLATE_NOOP(
          "HowToPlay",
          "Every line lights its colour in the gauge under the well. When all five colours are "
          "lit, the power level rises by one, up to 9, and a bonus of 10,000 points is paid "
          "(50,000 at level 9). While the level is above 0, every point is multiplied by the "
          "level plus one, and a full top row does not end the game.")));
  html += Section(
      QT_TRANSLATE_NOOP("HowToPlay", "The bomb"),
      Paragraph(QT_TRANSLATE_NOOP(
          "HowToPlay",
          "B spends one power level on the bomb. It opens a bonus period of ten seconds, counted "
          "down in the power panel, in which three blocks of one colour in a line are enough. "
          "Lines made in the bonus period light no colours in the gauge.")));
  return html;
}

}  // namespace mv
