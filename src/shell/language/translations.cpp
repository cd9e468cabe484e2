/*
 * Finds the program's texts in the user's language: translators on the application once it exists,
 * and a translator loaded on first use for text needed before that. Every lookup falls back to the
 * English source text.
 */
#include "shell/language/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

namespace mv {

namespace {

void Install(const QLocale& locale, const QString& name, const QString& folder) {
  // Parented to the application so it lives as long as the application; deleted at once when no
  // file for the locale loads.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(locale, name, QStringLiteral("_"), folder))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

}  // namespace

QString Translated(const char* context, const char* text) {
  if (QCoreApplication::instance()) return QCoreApplication::translate(context, text);
  // Loaded by the first call made without an application and kept for the rest of the run; a
  // failed load is not tried again.
  static QTranslator early;
  static const bool loaded = early.load(QLocale::system(), QStringLiteral("morvandelsik"),
                                        QStringLiteral("_"), QStringLiteral(":/i18n"));
  const QString found = loaded ? early.translate(context, text) : QString();
  // An empty lookup means no translation, so the English text comes back unchanged.
  return found.isEmpty() ? QString::fromUtf8(text) : found;
}

QString Message(const char* text) {
  return Translated("Messages", text);
}

void Complain(const QString& message) {
  std::fprintf(stderr, "morvandelsik: %s\n", message.toLocal8Bit().constData());
}

void InstallTranslations(const QLocale& locale) {
  Install(locale, QStringLiteral("morvandelsik"), QStringLiteral(":/i18n"));
  // Qt's own catalogue comes from the Qt installation's translations folder, not from the
  // compiled-in resources.
  Install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace mv
