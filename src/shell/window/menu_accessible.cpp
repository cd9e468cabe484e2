/*
 * Gives Qt's accessibility a menu-item interface for each QAction that carries a spoken-name
 * property, so a screen reader hears that name in place of the caption. SetSpokenName stores the
 * name on the action and on the submenu it opens. SpokenMenuItem, whose signature is that of a Qt
 * accessibility factory, answers only for such actions and leaves every other object to Qt. The
 * interface keeps only a guarded pointer to the action and looks up the menu or menu bar showing
 * it on every query, so geometry, state and parent follow the action, and it turns invalid once
 * the action is gone or in no menu.
 */
#include "shell/window/menu_accessible.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

namespace mv {

namespace {

// Dynamic property name on the QAction; its presence, not its text, decides whether SpokenMenuItem
// answers.
constexpr const char* kSpokenName = "mvSpokenName";

// The menu or the menu bar that shows the action.
QWidget* OwnerOf(const QAction* action) {
  // An action shown in several menus or bars is given to the first associated one found.
  for (QObject* o : action->associatedObjects())
    if (qobject_cast<QMenu*>(o) || qobject_cast<QMenuBar*>(o)) return static_cast<QWidget*>(o);
  return nullptr;
}

// Qt gives the item's place relative to its owner, while accessibility wants screen coordinates:
// an item at (0, 20) in a menu at (300, 100) reports (300, 120).
QRect ActionRect(QWidget* owner, QAction* action) {
  QRect local;
  if (auto* menu = qobject_cast<QMenu*>(owner)) local = menu->actionGeometry(action);
  if (auto* bar = qobject_cast<QMenuBar*>(owner)) local = bar->actionGeometry(action);
  return local.translated(owner->mapToGlobal(QPoint(0, 0)));
}

QAction* ActiveAction(QWidget* owner) {
  if (auto* menu = qobject_cast<QMenu*>(owner)) return menu->activeAction();
  if (auto* bar = qobject_cast<QMenuBar*>(owner)) return bar->activeAction();
  return nullptr;
}

// A menu item as Qt shows it, named by its spoken name.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  explicit MenuItemAccessible(QAction* action) : action_(action) {}

  // Turns false once the action is deleted or has been removed from every menu and bar.
  bool isValid() const override { return action_ && OwnerOf(action_); }
  QObject* object() const override { return action_; }
  QWindow* window() const override {
    QWidget* owner = Owner();
    return owner ? owner->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(Owner());
  }
  QAccessibleInterface* child(int index) const override {
    // The one child, at index 0, is the submenu the item opens; a plain item has none.
    return index == 0 && action_ && action_->menu()
               ? QAccessible::queryAccessibleInterface(action_->menu())
               : nullptr;
  }
  int childCount() const override { return action_ && action_->menu() ? 1 : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && action_ && child->object() == action_->menu() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAccessibleInterface* menu = child(0);
    return menu && menu->rect().contains(x, y) ? menu : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    if (!action_) return QString();
    // The caption is never used as the name: without the property the name is empty.
    if (t == QAccessible::Name) return action_->property(kSpokenName).toString();
    if (t == QAccessible::Accelerator) return action_->shortcut().toString(QKeySequence::NativeText);
    return QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    QWidget* owner = Owner();
    return owner ? ActionRect(owner, action_) : QRect();
  }
  QAccessible::Role role() const override { return QAccessible::MenuItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    QWidget* owner = Owner();
    if (!owner || !action_) return s;
    // Hidden when either the owner or the action itself is hidden.
    s.invisible = !owner->isVisible() || !action_->isVisible();
    // Focus follows the item the menu or bar highlights.
    s.focused = ActiveAction(owner) == action_;
    s.disabled = !action_->isEnabled();
    s.checkable = action_->isCheckable();
    s.checked = action_->isChecked();
    s.hasPopup = action_->menu() != nullptr;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override {
    if (!action_) return {};
    // Exactly one action is offered, showing the menu for an item with a submenu and pressing it
    // otherwise.
    return {action_->menu() ? showMenuAction() : pressAction()};
  }
  void doAction(const QString& name) override {
    if (!action_ || !action_->isEnabled()) return;
    // The command runs after the call returns: a screen reader waits for that answer, and news
    // the command gives (a game's end) must not reach it while it waits.
    if (name == pressAction()) QTimer::singleShot(0, action_, &QAction::trigger);
    // Showing a submenu works only for menu-bar items, by making the item active; in a QMenu it
    // does nothing.
    if (name != showMenuAction() || !action_->menu()) return;
    if (auto* bar = qobject_cast<QMenuBar*>(Owner())) bar->setActiveAction(action_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QWidget* Owner() const { return action_ ? OwnerOf(action_) : nullptr; }

  // Guarded, so every method sees null after the action is deleted and answers empty.
  QPointer<QAction> action_;
};

}  // namespace

void SetSpokenName(QAction* action, const QString& name) {
  action->setProperty(kSpokenName, name);
  // The popup menu is then announced under the same name as the item that opens it.
  if (QMenu* menu = action->menu()) menu->setAccessibleName(name);
}

QAccessibleInterface* SpokenMenuItem(const QString& className, QObject* object) {
  auto* action = qobject_cast<QAction*>(object);
  // Returning null leaves Qt to build its usual interface.
  if (className != QLatin1String("QAction") || !action || !action->property(kSpokenName).isValid())
    return nullptr;
  return new MenuItemAccessible(action);
}

}  // namespace mv
