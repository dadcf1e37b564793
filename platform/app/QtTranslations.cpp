#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstallQtTranslations() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    // QLocale's interface languages follow LANGUAGE, then LC_ALL, LC_MESSAGES and LANG; the
    // first that Qt has a file for wins, "de" serving "de_AT" too.
    if (!translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
