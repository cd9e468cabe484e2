// The game's area through Qt's accessibility interface, as a screen reader finds it: every part
// named by what it is or does, with its value as text and as a number, the focus on the area, the
// news of a game told once each in the phase's line, and the menus named in the player's language.
#include <QAccessible>
#include <QMenu>
#include <vector>

#include "shell/window/game_accessible.h"
#include "shell/window/game_description.h"
#include "shell/window_fixture.h"

namespace mv::test {
namespace {

struct Heard {
  QAccessible::Event type;
  QString name;
  QString value;
};
std::vector<Heard> heard;

void Listen(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  if (!iface) return;
  QString value = iface->text(QAccessible::Value);
  if (event->type() == QAccessible::ValueChanged)
    value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
  heard.push_back({event->type(), iface->text(QAccessible::Name), value});
}

class AccessibilityTest : public WindowTest {
 protected:
  void SetUp() override {
    heard.clear();
    HearAnnouncements(Listen);
    Open();
  }
  void TearDown() override {
    window.reset();
    HearAnnouncements(nullptr);
  }

  QAccessibleInterface* Area() { return QAccessible::queryAccessibleInterface(&window->view()); }
  // The part whose name starts so, or null.
  QAccessibleInterface* Part(const QString& name) {
    QAccessibleInterface* area = Area();
    for (int i = 0; i < area->childCount(); ++i)
      if (area->child(i)->text(QAccessible::Name).startsWith(name)) return area->child(i);
    return nullptr;
  }
  QString ValueOf(const QString& name) {
    QAccessibleInterface* part = Part(name);
    return part ? part->text(QAccessible::Value) : QStringLiteral("(none)");
  }
  bool Heard(QAccessible::Event type, const QString& nameOrValue) const {
    for (const auto& h : heard)
      if (h.type == type && (h.name.startsWith(nameOrValue) || h.value == nameOrValue)) return true;
    return false;
  }
};

TEST_F(AccessibilityTest, EveryPartOfTheGameAreaIsNamed) {
  struct Expected {
    const char* name;
    QAccessible::Role role;
  };
  const Expected parts[] = {
      {"Score", QAccessible::StaticText},
      {"Show the best score", QAccessible::Button},
      {"Next block", QAccessible::StaticText},
      {"Well", QAccessible::Canvas},
      {"Power gauge", QAccessible::ProgressBar},
      {"Power level", QAccessible::StaticText},
      {"Quit Morvandelsik", QAccessible::Button},
      {"Start a game", QAccessible::Button},
      {"Pause", QAccessible::Button},
      {"No game", QAccessible::StatusBar},
  };
  for (const Expected& e : parts) {
    QAccessibleInterface* part = Part(QString::fromLatin1(e.name));
    ASSERT_NE(part, nullptr) << e.name;
    EXPECT_EQ(part->role(), e.role) << e.name;
    EXPECT_TRUE(window->view().rect().intersects(
        QRect(window->view().mapFromGlobal(part->rect().topLeft()), part->rect().size())))
        << e.name << " stands where it is drawn";
  }
  EXPECT_EQ(ValueOf("Score"), "0");
  EXPECT_EQ(ValueOf("Power level"), "0");
  EXPECT_EQ(ValueOf("Power gauge"), "no colour lit");
  // What a screen reader reads: the value as text, and the numbers as numbers.
  for (const char* name : {"Score", "Next block", "Well", "Power gauge", "Power level", "No game"})
    EXPECT_NE(Part(QString::fromLatin1(name))->textInterface(), nullptr) << name;
  QAccessibleValueInterface* level = Part("Power level")->valueInterface();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->maximumValue().toInt(), 9);
  EXPECT_EQ(Part("Power gauge")->valueInterface()->maximumValue().toInt(), 5);
  EXPECT_EQ(Part("Well")->valueInterface(), nullptr) << "the well is no number";

  // The player lands on the game's area, which says what to do first.
  EXPECT_EQ(window->focusProxy(), &window->view());
  EXPECT_TRUE(Area()->state().focusable);
  EXPECT_TRUE(Area()->text(QAccessible::Description).startsWith("No game"));
}

// The menus are named by what they do in the player's language; their captions stay as drawn.
TEST_F(AccessibilityTest, MenuItemsHaveSpokenNames) {
  struct Expected {
    MenuItem item;
    const char* caption;
    const char* spoken;
  };
  const Expected items[] = {{MenuItem::STARTG, "ｽﾀｰﾄ(&S)", "Start"},
                            {MenuItem::STOPG, "ｹﾞｰﾑ中止(&Q)", "Stop the game"},
                            {MenuItem::VERSION, "ﾊﾞｰｼﾞｮﾝ情報(&A)", "About Morvandelsik"}};
  for (const Expected& e : items) {
    QAction* action = window->action(e.item);
    EXPECT_EQ(action->text(), QString::fromUtf8(e.caption));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(action);
    ASSERT_NE(iface, nullptr) << e.spoken;
    EXPECT_EQ(iface->text(QAccessible::Name), e.spoken);
    EXPECT_EQ(iface->role(), QAccessible::MenuItem);
    EXPECT_EQ(iface->state().disabled, !action->isEnabled()) << e.spoken;
  }
  QAccessibleInterface* game = QAccessible::queryAccessibleInterface(window->gameMenu()->menuAction());
  EXPECT_EQ(game->text(QAccessible::Name), "Game");
  EXPECT_EQ(game->childCount(), 1) << "the menu it opens";
}

TEST_F(AccessibilityTest, ScoreAndPhaseChangesAreAnnounced) {
  Part("Start a game")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_NE(game().Phase(), GamePhase::Playing) << "the press waits for the call to return";
  QCoreApplication::processEvents();
  EXPECT_EQ(game().Phase(), GamePhase::Playing) << "the button is pressed through its action";
  EXPECT_TRUE(Heard(QAccessible::ObjectShow, "Playing"));
  EXPECT_NE(ValueOf("Next block"), "") << "the next block's colour";
  EXPECT_NE(Part("Stop the game"), nullptr);

  game().Score = 4000;
  game().DrawScore();
  EXPECT_TRUE(Heard(QAccessible::ValueChanged, "4000"));
  EXPECT_EQ(ValueOf("Score"), "4000");
  EXPECT_EQ(Part("Score")->valueInterface()->currentValue().toInt(), 4000);
  EXPECT_TRUE(Heard(QAccessible::ObjectShow, "Score 4000."));

  window->Command(MenuItem::PAUSEG);
  EXPECT_TRUE(Heard(QAccessible::ObjectShow, "Paused"));
  EXPECT_NE(Part("Resume"), nullptr);
  window->Command(MenuItem::STOPG);
  Advance(10000);
  EXPECT_TRUE(Heard(QAccessible::ObjectShow, "Game over"));

  game().HighScore = "5200      ";
  Click(panel::kHighScoreButton, 5);
  EXPECT_NE(Part("Best score"), nullptr) << "the crown shows the best score";
  EXPECT_EQ(ValueOf("Best score"), "5200");
  EXPECT_NE(Part("Show the score of this game"), nullptr);
}

// The news as a game goes on: each change told once, a chain's score only once it has settled.
TEST(CommentaryTest, TellsEachChangeOnceAndTheScoreOnceItSettles) {
  struct Step {
    GamePhase phase;
    int score;
    bool settled;
    int level;
    bool bomb;
    int column;
    const char* news;
  };
  using P = GamePhase;
  const char* over = "Game over. Press the green button or Ctrl+N to play again. Final score 300.";
  const Step steps[] = {
      {P::Idle, 0, true, 0, false, 0, ""},  // the first look only remembers
      {P::Ending, 0, true, 0, false, 0, ""},  // a game starting from none passes through an end
      {P::Playing, 0, true, 0, false, 4, "Playing Column 4."},
      {P::Playing, 100, false, 0, false, 4, ""},  // a chain's steps
      {P::Playing, 300, false, 0, false, 4, ""},
      {P::Playing, 300, true, 0, false, 4, "Score 300."},
      {P::Playing, 300, true, 1, true, 4, "Power level 1. Bomb ready: press B."},
      {P::Paused, 300, true, 1, true, 4, "Paused"},
      {P::Playing, 300, true, 1, true, 4, "Playing"},  // a resumed game goes on
      {P::Playing, 300, true, 0, false, 3, "Column 3."},  // a level spent says nothing
      {P::Ending, 300, true, 0, false, 3, over},
      {P::Ended, 300, true, 0, false, 3, ""},
      {P::Playing, 0, true, 0, false, 3, "Playing Column 3."},  // a new game told afresh
  };
  Commentary commentary;
  for (const Step& step : steps) {
    GameFacts facts;
    facts.phase = step.phase;
    facts.score = step.score;
    facts.settled = step.settled;
    facts.powerLevel = step.level;
    facts.bombReady = step.bomb;
    facts.column = step.column;
    EXPECT_EQ(commentary.News(facts), QString::fromUtf8(step.news)) << step.news;
  }
}

}  // namespace
}  // namespace mv::test
