#include "shell/window/game_accessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <array>
#include <optional>
#include <vector>

#include "game/limits.h"
#include "game/names.h"
#include "shell/window/client_view.h"
#include "shell/window/game_description.h"
#include "shell/window/menu_accessible.h"
#include "view/colour_symbols.h"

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

QString Name(Part part, const GameFacts& f) {
  switch (part) {
    case Part::Score:
      return f.showsBest ? QCoreApplication::translate("GameAccessible", "Best score")
                         : QCoreApplication::translate("GameAccessible", "Score");
    case Part::Crown:
      return f.showsBest
                 ? QCoreApplication::translate("GameAccessible", "Show the score of this game")
                 : QCoreApplication::translate("GameAccessible", "Show the best score");
    case Part::Next: return QCoreApplication::translate("GameAccessible", "Next block");
    case Part::Well: return QCoreApplication::translate("GameAccessible", "Well");
    case Part::Gauge: return QCoreApplication::translate("GameAccessible", "Power gauge");
    case Part::Power: return QCoreApplication::translate("GameAccessible", "Power level");
    case Part::Quit:
      return f.over ? QCoreApplication::translate("GameAccessible", "Quit Morvandelsik")
                    : QCoreApplication::translate("GameAccessible", "Stop the game");
    case Part::Start: return QCoreApplication::translate("GameAccessible", "Start a game");
    case Part::Pause:
      return f.phase == GamePhase::Paused
                 ? QCoreApplication::translate("GameAccessible", "Resume")
                 : QCoreApplication::translate("GameAccessible", "Pause");
    case Part::Phase: return PhaseText(f.phase);
  }
  return QString();
}

QString Value(Part part, const GameFacts& f) {
  switch (part) {
    case Part::Score: return f.shownScore;
    case Part::Next: return BetweenGames(f.phase) ? QString() : BlocksText(f);
    case Part::Well: return BetweenGames(f.phase) ? QString() : ColumnText(f.column);
    case Part::Gauge: return f.gauge;
    case Part::Power: return QString::number(f.powerLevel);
    case Part::Phase: return PhaseText(f.phase);
    default: return QString();
  }
}

bool HasValue(Part part) {
  return part == Part::Score || part == Part::Next || part == Part::Well || part == Part::Gauge ||
         part == Part::Power || part == Part::Phase;
}

// The parts that are numbers, with their range.
struct Range {
  double value = 0;
  double most = 0;
};
std::optional<Range> Number(Part part, const GameFacts& f) {
  switch (part) {
    case Part::Score: return Range{f.shownScore.toDouble(), kScoreCap};
    case Part::Gauge: return Range{static_cast<double>(f.gaugeLit), kColours};
    case Part::Power: return Range{static_cast<double>(f.powerLevel), kTopLevel};
    default: return std::nullopt;
  }
}

QAccessible::Role RoleOf(Part part) {
  switch (part) {
    case Part::Crown:
    case Part::Quit:
    case Part::Start:
    case Part::Pause: return QAccessible::Button;
    case Part::Well: return QAccessible::Canvas;
    case Part::Gauge: return QAccessible::ProgressBar;
    case Part::Phase: return QAccessible::StatusBar;
    default: return QAccessible::StaticText;
  }
}

// One part of the game's area: a piece of the picture, no widget of its own. A part with a value
// has it as text, and a number as a value too, where a screen reader looks for each.
class PartAccessible : public QAccessibleInterface,
                       public QAccessibleActionInterface,
                       public QAccessibleValueInterface,
                       public QAccessibleTextInterface {
 public:
  PartAccessible(ClientView* view, Part part) : view_(view), part_(part) {}

  bool isValid() const override { return !view_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(view_.data());
  }
  // The phase's line holds the latest news.
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    return QAccessible::accessibleInterface(news_[static_cast<std::size_t>(index)]);
  }
  int childCount() const override { return static_cast<int>(news_.size()); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i)
      if (this->child(i) == child) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void HoldNews(QAccessible::Id news) { news_.push_back(news); }
  QString text(QAccessible::Text t) const override {
    if (!view_) return QString();
    if (t == QAccessible::Name) return Name(part_, Facts());
    if (t == QAccessible::Value) return Value(part_, Facts());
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
    if (type == QAccessible::ValueInterface && view_ && Number(part_, Facts()))
      return static_cast<QAccessibleValueInterface*>(this);
    if (type == QAccessible::TextInterface && HasValue(part_))
      return static_cast<QAccessibleTextInterface*>(this);
    return nullptr;
  }

  // A button is pressed as a click on it presses it.
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name != pressAction() || !view_) return;
    const Zone z = ZoneOf(part_);
    // After the call returns, as a menu item's command (menu_accessible.cpp).
    QTimer::singleShot(0, view_, [view = view_, z] { view->ClickPanel(z.panel, z.x + 1, 1); });
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // The value is the game's: read only.
  QVariant currentValue() const override { return Number(part_, Facts()).value_or(Range{}).value; }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return Number(part_, Facts()).value_or(Range{}).most; }
  QVariant minimumValue() const override { return 0.0; }
  QVariant minimumStepSize() const override { return 1.0; }

  // The value as text, read only, without a caret or a selection.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override { return Shown().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Shown().size()); }
  QRect characterRect(int) const override { return rect(); }
  int offsetAtPoint(const QPoint&) const override { return 0; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return QString();
  }

 private:
  GameFacts Facts() const { return FactsOf(view_->ShownGame()); }
  QString Shown() const { return view_ ? Value(part_, Facts()) : QString(); }

  QPointer<ClientView> view_;
  Part part_;
  std::vector<QAccessible::Id> news_;
};

// A piece of news of the game, in the phase's line. Each is shown as it comes, and a screen reader
// tells a notification that shows in a status line wherever the player's focus stands (Qt's
// bridge on X gives no changed name or description that a screen reader can say). The line keeps
// the last few, each in a notification of its own, so that one news does not change the words
// of another that a screen reader is still about to read.
class NewsAccessible : public QAccessibleInterface {
 public:
  NewsAccessible(ClientView* view, QAccessible::Id line) : view_(view), line_(line) {}

  bool isValid() const override { return !view_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::accessibleInterface(line_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? news_ : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return parent() ? parent()->rect() : QRect(); }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    return s;
  }

  void Show(const QString& news) {
    news_ = news;
    QAccessibleEvent event(this, QAccessible::ObjectShow);
    Tell(event);
  }

 private:
  QPointer<ClientView> view_;
  QAccessible::Id line_;
  QString news_;
};

// The game's area with its parts, where the player's focus stands; it tells the news of the game.
class ViewAccessible : public QAccessibleWidget {
 public:
  explicit ViewAccessible(ClientView* view)
      : QAccessibleWidget(view, QAccessible::Grouping, QStringLiteral("Morvandelsik")) {
    for (int i = 0; i < kParts; ++i) {
      auto* part = new PartAccessible(view, static_cast<Part>(i));
      ids_.push_back(QAccessible::registerAccessibleInterface(part));
    }
    const QAccessible::Id line = ids_[static_cast<std::size_t>(Part::Phase)];
    for (auto& news : news_) {
      news = new NewsAccessible(view, line);
      ids_.push_back(QAccessible::registerAccessibleInterface(news));
      static_cast<PartAccessible*>(QAccessible::accessibleInterface(line))->HoldNews(ids_.back());
    }
    Remember(FactsOf(View().ShownGame()));
    commentary_.News(FactsOf(View().ShownGame()));
  }
  ~ViewAccessible() override {
    for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  // Where the player's focus lands, the latest news, or what to do first.
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Description) return QAccessibleWidget::text(t);
    const QString news = news_[latest_]->text(QAccessible::Name);
    return news.isEmpty() ? PhaseText(phase_) : news;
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
    const GameFacts facts = FactsOf(View().ShownGame());
    // The score's new value is told as such; the phase's changes are told as news only.
    if (facts.shownScore != score_) {
      QAccessibleValueChangeEvent event(child(static_cast<int>(Part::Score)), facts.shownScore);
      Tell(event);
    }
    Remember(facts);
    const QString news = commentary_.News(facts);
    if (news.isEmpty()) return;
    latest_ = (latest_ + 1) % news_.size();
    news_[latest_]->Show(news);
  }

 private:
  const ClientView& View() const { return *static_cast<const ClientView*>(widget()); }
  void Remember(const GameFacts& facts) {
    score_ = facts.shownScore;
    phase_ = facts.phase;
  }

  std::vector<QAccessible::Id> ids_;
  QString score_;
  GamePhase phase_ = GamePhase::Idle;
  Commentary commentary_;
  std::array<NewsAccessible*, 4> news_{};
  std::size_t latest_ = 0;
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className != QLatin1String("mv::ClientView")) return SpokenMenuItem(className, object);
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
