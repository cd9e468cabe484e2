// The texts the program added beyond its original window follow the desktop's language; the
// original window's captions are the same in every language.
#pragma once

#include <QLocale>

namespace mv {

// Installs on the application the program's own translation for `locale`, and Qt's for its
// standard buttons where it is installed. Without one the texts stay English.
void InstallTranslations(const QLocale& locale = QLocale::system());

}  // namespace mv
