#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// As gettext has it: messages in the C or POSIX locale are the programs' own English whatever
// LANGUAGE says, so that LC_ALL=C gives them for scripts and reports.
bool MessagesInC() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            return value == "C" || value == "POSIX" || value.startsWith("C.");
    }
    return true;
}

// Whether language (as QLocale names interface languages: "en", "en-GB") is English, the
// programs' own language, which needs no catalog.
bool IsEnglish(const QString& language) {
    return language == QLatin1String("en") || language.startsWith(QLatin1String("en-")) ||
           language.startsWith(QLatin1String("en_"));
}

// QLocale's interface languages follow LANGUAGE, then LC_ALL, LC_MESSAGES and LANG; the first
// that has a file wins, "de" serving "de_AT" too. English ends the search where it comes, as
// the texts are English already: "en:de" means English, not German.
bool InstallFirst(const QString& name, const QStringList& folders) {
    if (MessagesInC())
        return false;
    for (const QString& language : QLocale().uiLanguages()) {
        if (IsEnglish(language))
            return false;
        auto* translator = new QTranslator(QCoreApplication::instance());
        for (const QString& folder : folders) {
            if (translator->load(QLocale(language), name, QStringLiteral("_"), folder))
                return QCoreApplication::installTranslator(translator);
        }
        delete translator;
    }
    return false;
}

} // namespace

bool InstallQtTranslations() {
    return InstallFirst(QStringLiteral("qtbase"),
                        {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
}

QStringList CatalogFolders(const QString& catalog) {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return {programFolder.filePath(QStringLiteral("translations")),
            QDir::cleanPath(
                programFolder.filePath(QStringLiteral("../share/%1/translations").arg(catalog)))};
}

bool InstallCatalog(const QString& catalog, const QStringList& folders) {
    return InstallFirst(catalog, folders);
}
