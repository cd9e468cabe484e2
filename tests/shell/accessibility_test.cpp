// The game's area through Qt's accessibility interface, as a screen reader finds it: every part
// named by what it is or does, with its value, and the changes of the score and of the phase
// announced.
#include <QAccessible>
#include <vector>

#include "shell/window/game_accessible.h"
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
      {"Power gauge", QAccessible::Indicator},
      {"Power level", QAccessible::Indicator},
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
}

TEST_F(AccessibilityTest, ScoreAndPhaseChangesAreAnnounced) {
  Part("Start a game")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(game().Phase(), GamePhase::Playing) << "the button is pressed through its action";
  EXPECT_TRUE(Heard(QAccessible::NameChanged, "Playing"));
  EXPECT_NE(ValueOf("Next block"), "") << "the next block's colour";
  EXPECT_NE(Part("Stop the game"), nullptr);

  game().Score = 4000;
  game().DrawScore();
  EXPECT_TRUE(Heard(QAccessible::ValueChanged, "4000"));
  EXPECT_EQ(ValueOf("Score"), "4000");

  window->Command(MenuItem::PAUSEG);
  EXPECT_TRUE(Heard(QAccessible::NameChanged, "Paused"));
  EXPECT_NE(Part("Resume"), nullptr);
  window->Command(MenuItem::STOPG);
  Advance(10000);
  EXPECT_TRUE(Heard(QAccessible::NameChanged, "Game over"));

  game().HighScore = "5200      ";
  Click(panel::kHighScoreButton, 5);
  EXPECT_NE(Part("Best score"), nullptr) << "the crown shows the best score";
  EXPECT_EQ(ValueOf("Best score"), "5200");
  EXPECT_NE(Part("Show the score of this game"), nullptr);
}

}  // namespace
}  // namespace mv::test
