#pragma once
// The user's language: Qt's own translations, so that the standard dialogs (Open, Save As,
// Print, the buttons of message boxes) speak it, and the program's catalog of its own texts
// and the layer's.

#include <QString>
#include <QStringList>

// Both install nothing when messages are in the C or POSIX locale (LC_ALL, LC_MESSAGES or LANG,
// the first set, or none set), whatever LANGUAGE says.

// Installs into the running application Qt's translation (qtbase, from Qt's translations
// folder) for the first of the user's interface languages that has one; false when none has.
bool InstallQtTranslations();

// Where a program's catalog (e.g. "mavrix_de.qm") is looked for: "translations" beside the
// executable, as the build tree has it, then share/<catalog>/translations beside its bin/.
QStringList CatalogFolders(const QString& catalog);

// Installs the catalog for the first of the user's interface languages that one of the folders
// has a file for; false when none has, and then the texts stay English.
bool InstallCatalog(const QString& catalog, const QStringList& folders);
