// Menu items a screen reader names in the player's language, while their captions keep the
// half-width katakana they are drawn with: a speech synthesiser reads those badly.
#pragma once

class QAccessibleInterface;
class QAction;
class QObject;
class QString;

namespace mv {

// The name a screen reader says for the item, in place of its caption.
void SetSpokenName(QAction* action, const QString& name);

// For Qt's accessibility: the item of a menu or of the menu bar whose action has a spoken name.
QAccessibleInterface* SpokenMenuItem(const QString& className, QObject* object);

}  // namespace mv
