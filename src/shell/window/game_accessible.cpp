#include "shell/window/game_accessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>
#include <vector>

#include "game/names.h"
#include "shell/window/client_view.h"
#include "shell/window/game_description.h"

namespace mv {

namespace {

std::function<void(QAccessibleEvent*)>& Listener() {
  static std::function<void(QAccessibleEvent*)> listener;
  return listener;
}

// Whether an assistive technology listens, as Qt reports each change of it: a pass asks this
// flag, not the platform's accessibility bridge, some fifty times a second.
class ActivationWatch : public QAccessible::ActivationObserver {
 public:
  ActivationWatch() {
    QAccessible::installActivationObserver(this);
    active_ = QAccessible::isActive();
  }
  ~ActivationWatch() override { QAccessible::removeActivationObserver(this); }
  ActivationWatch(const ActivationWatch&) = delete;
  ActivationWatch& operator=(const ActivationWatch&) = delete;

  void accessibilityActiveChanged(bool active) override { active_ = active; }
  bool Active() const { return active_; }

 private:
  bool active_ = false;
};

const ActivationWatch& Activation() {
  static const ActivationWatch watch;
  return watch;
}

void Tell(QAccessibleEvent& event) {
  if (Listener())
    Listener()(&event);
  else
    QAccessible::updateAccessibility(&event);
}

enum class Part { Score, Crown, Next, Well, Gauge, Power, Quit, Start, Pause, Phase };
constexpr int kParts = 10;

// Where each part stands: its panel, and for the buttons of the control bar the zone a click
// answers in (x 0 to 32 quit or stop, 33 to 117 start, 118 to 150 pause).
struct Zone {
  int panel;
  int x = 0;
  int width = -1;
};

Zone ZoneOf(Part part) {
  switch (part) {
    case Part::Score: return {panel::kScore};
    case Part::Crown: return {panel::kHighScoreButton};
    case Part::Next: return {panel::kNext};
    case Part::Well: return {panel::kWellFrame};
    case Part::Gauge: return {panel::kGauge};
    case Part::Power: return {panel::kPower};
    case Part::Quit: return {panel::kControlBar, 0, 33};
    case Part::Start: return {panel::kControlBar, 33, 85};
    case Part::Pause: return {panel::kControlBar, 118, 33};
    case Part::Phase: return {panel::kWellFrame};
  }
  return {panel::kWellFrame};
}

QString Name(Part part, const GameView& g) {
  const bool high = g.showingBest;
  const GamePhase phase = g.phase;
  switch (part) {
    case Part::Score:
      return high ? QCoreApplication::translate("GameAccessible", "Best score")
                  : QCoreApplication::translate("GameAccessible", "Score");
    case Part::Crown:
      return high ? QCoreApplication::translate("GameAccessible", "Show the score of this game")
                  : QCoreApplication::translate("GameAccessible", "Show the best score");
    case Part::Next: return QCoreApplication::translate("GameAccessible", "Next block");
    case Part::Well: return QCoreApplication::translate("GameAccessible", "Well");
    case Part::Gauge: return QCoreApplication::translate("GameAccessible", "Power gauge");
    case Part::Power: return QCoreApplication::translate("GameAccessible", "Power level");
    case Part::Quit:
      return g.gameOver ? QCoreApplication::translate("GameAccessible", "Quit Morvandelsik")
                        : QCoreApplication::translate("GameAccessible", "Stop the game");
    case Part::Start: return QCoreApplication::translate("GameAccessible", "Start a game");
    case Part::Pause:
      return phase == GamePhase::Paused ? QCoreApplication::translate("GameAccessible", "Resume")
                                        : QCoreApplication::translate("GameAccessible", "Pause");
    case Part::Phase: return PhaseText(phase);
  }
  return QString();
}

QString ScoreValue(const GameView& g) {
  return g.showingBest ? QString::fromStdString(g.bestText) : QString::number(g.score);
}

QString Value(Part part, const GameView& g) {
  switch (part) {
    case Part::Score: return ScoreValue(g);
    case Part::Next: return BetweenGames(g.phase) ? QString() : BlockText(g.piece[2]);
    case Part::Gauge: return GaugeText(g);
    case Part::Power: return QString::number(g.powerLevel);
    default: return QString();
  }
}

QAccessible::Role RoleOf(Part part) {
  switch (part) {
    case Part::Crown:
    case Part::Quit:
    case Part::Start:
    case Part::Pause: return QAccessible::Button;
    case Part::Well: return QAccessible::Canvas;
    case Part::Gauge:
    case Part::Power: return QAccessible::Indicator;
    case Part::Phase: return QAccessible::StatusBar;
    default: return QAccessible::StaticText;
  }
}

// One part of the game's area: a piece of the picture, no widget of its own.
class PartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  PartAccessible(ClientView* view, Part part) : view_(view), part_(part) {}

  bool isValid() const override { return !view_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(view_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    if (!view_) return QString();
    if (t == QAccessible::Name) return Name(part_, view_->ShownGame());
    if (t == QAccessible::Value) return Value(part_, view_->ShownGame());
    return QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!view_) return QRect();
    const Zone z = ZoneOf(part_);
    const QRect local = view_->ZoneRect(z.panel, z.x, z.width);
    return QRect(view_->mapToGlobal(local.topLeft()), local.size());
  }
  QAccessible::Role role() const override { return RoleOf(part_); }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = role() != QAccessible::Button;
    s.focusable = false;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface && role() == QAccessible::Button)
      return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  // A button is pressed as a click on it presses it.
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name != pressAction() || !view_) return;
    const Zone z = ZoneOf(part_);
    view_->ClickPanel(z.panel, z.x + 1, 1);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<ClientView> view_;
  Part part_;
};

// The game's area with its parts; it remembers what a screen reader was last told.
class ViewAccessible : public QAccessibleWidget {
 public:
  explicit ViewAccessible(ClientView* view)
      : QAccessibleWidget(view, QAccessible::Grouping, QStringLiteral("Morvandelsik")) {
    for (int i = 0; i < kParts; ++i) {
      auto* part = new PartAccessible(view, static_cast<Part>(i));
      ids_.push_back(QAccessible::registerAccessibleInterface(part));
    }
    Remember();
  }
  ~ViewAccessible() override {
    for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return kParts; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= kParts) return nullptr;
    return QAccessible::accessibleInterface(ids_[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < kParts; ++i)
      if (this->child(i) == child) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // The buttons before the well, the well before the phase that covers it too.
    for (int i = 0; i < kParts; ++i)
      if (child(i)->rect().contains(x, y)) return child(i);
    return nullptr;
  }

  void Announce() {
    const GameView g = View().ShownGame();
    const QString score = ScoreValue(g);
    if (score != score_) {
      QAccessibleValueChangeEvent event(child(static_cast<int>(Part::Score)), score);
      Tell(event);
    }
    if (g.phase != phase_) {
      QAccessibleEvent event(child(static_cast<int>(Part::Phase)), QAccessible::NameChanged);
      Tell(event);
    }
    Remember();
  }

 private:
  const ClientView& View() const { return *static_cast<const ClientView*>(widget()); }
  void Remember() {
    const GameView g = View().ShownGame();
    score_ = ScoreValue(g);
    phase_ = g.phase;
  }

  std::vector<QAccessible::Id> ids_;
  QString score_;
  GamePhase phase_ = GamePhase::Idle;
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className != QLatin1String("mv::ClientView")) return nullptr;
  return new ViewAccessible(static_cast<ClientView*>(object));
}

}  // namespace

void InstallGameAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    Activation();
    return true;
  }();
  (void)installed;
}

void AnnounceChanges(ClientView* view) {
  if (!view || (!Activation().Active() && !Listener())) return;
  if (auto* iface = dynamic_cast<ViewAccessible*>(QAccessible::queryAccessibleInterface(view)))
    iface->Announce();
}

}  // namespace mv

namespace mv {

void HearAnnouncements(std::function<void(QAccessibleEvent*)> listener) {
  Listener() = std::move(listener);
}

}  // namespace mv
