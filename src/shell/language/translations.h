// The texts the program added beyond its original window follow the desktop's language; the
// original window's captions are the same in every language.
#pragma once

#include <QLocale>

namespace mv {

// Installs on the application the program's own translation for `locale`, and Qt's for its
// standard buttons where it is installed. Without one the texts stay English.
void InstallTranslations(const QLocale& locale = QLocale::system());

// `text` of `context` in the desktop's language, before the application object exists too: the
// command line is answered without one.
QString Translated(const char* context, const char* text);

// A message the program prints for the player: `text`, marked in the "Messages" context.
QString Message(const char* text);

// Prints `message` on the standard error after the program's name, as every message is.
void Complain(const QString& message);

}  // namespace mv
