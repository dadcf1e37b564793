#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// QLocale's interface languages follow LANGUAGE, then LC_ALL, LC_MESSAGES and LANG; the first
// that has a file wins, "de" serving "de_AT" too.
bool InstallFirst(const QString& name, const QStringList& folders) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    for (const QString& folder : folders) {
        if (translator->load(QLocale(), name, QStringLiteral("_"), folder))
            return QCoreApplication::installTranslator(translator);
    }
    delete translator;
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
