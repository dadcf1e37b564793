#pragma once
// Qt's own translations, so that the standard dialogs (Open, Save As, Print, the buttons of
// message boxes) speak the user's language. The programs' own texts stay as they are.

// Installs into the running application Qt's translation (qtbase, from Qt's translations
// folder) for the first of the user's interface languages that has one; false when none has.
bool InstallQtTranslations();
