/*
 * Installs the program's translation and Qt's own for a locale, each only when its file loads.
 */
#include "shell/start/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace mv {

namespace {

void Install(const QLocale& locale, const QString& name, const QString& folder) {
  // Owned by the application; one that does not load is deleted at once.
  auto* translator = new QTranslator(QCoreApplication::instance());
  // Looks for the name, '_' and the locale's language, as morvandelsik_fr.qm for French.
  if (translator->load(locale, name, QStringLiteral("_"), folder))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

}  // namespace

void InstallTranslations(const QLocale& locale) {
  Install(locale, QStringLiteral("morvandelsik"), QStringLiteral(":/i18n"));
  Install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace mv
