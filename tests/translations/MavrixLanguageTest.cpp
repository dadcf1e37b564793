// Mavrix in the user's language. Run once each under C, de_DE.UTF-8 and fr_FR.UTF-8 (the
// environment names the language before the application starts); the texts expected are those
// of the first interface language, and English, exactly as written in the resources, elsewhere.

#include "DialogDriver.h"
#include "GaussDlg.h"
#include "MavrixDialogs.h"
#include "MavrixTestSupport.h"
#include "app/QtTranslations.h"
#include "object/AfxTranslate.h"
#include "object/QtText.h"

#include <QGroupBox>
#include <QLibraryInfo>
#include <QTemporaryDir>

#include <set>

namespace {

struct Language {
    const char* code; // as TEST_LANGUAGE names it
    QStringList menuBar;
    std::vector<QString> editMenu; // as shown: texts, then the shortcut after a tab
    QString newPrompt;
    QString newTooltip;
    QString ready;
    QString gaussCaption;
    QStringList gaussTexts;      // OK, Cancel, Compute, then the three group boxes
    QString openFailure;         // the message's start, %1 the file's path
    std::string settingsFailure; // the line's text around the settings file's path, "@"
};

const Language kLanguages[] = {
    {"en",
     {"&File", "&Edit", "&View", "&Help", "Our Work"},
     {"&Undo\tCtrl+Z", "-", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V"},
     "Create a new document",
     "New",
     "Ready",
     "Mavrix: Gauss Elimination Method",
     {"OK", "Cancel", "Compute", "Matrix A", "Vector b", "Vector x Solution"},
     "Cannot open the file \"%1\":\n",
     "cannot write the settings to @"},
    {"de",
     {"&Datei", "&Bearbeiten", "&Ansicht", "&Hilfe", "Unsere Arbeit"},
     {"&Rückgängig\tStrg+Z", "-", "&Ausschneiden\tStrg+X", "&Kopieren\tStrg+C",
      "&Einfügen\tStrg+V"},
     "Ein neues Dokument erstellen",
     "Neu",
     "Bereit",
     "Mavrix: Gaußsches Eliminationsverfahren",
     {"OK", "Abbrechen", "Berechnen", "Matrix A", "Vektor b", "Lösungsvektor x"},
     "Die Datei „%1“ kann nicht geöffnet werden:\n",
     "die Einstellungen können nicht nach @ geschrieben werden"},
    {"fr",
     {"&Fichier", "&Édition", "&Affichage", "Ai&de", "Notre travail"},
     {"&Annuler\tCtrl+Z", "-", "Co&uper\tCtrl+X", "&Copier\tCtrl+C", "C&oller\tCtrl+V"},
     "Créer un nouveau document",
     "Nouveau",
     "Prêt",
     "Mavrix\u00a0: méthode d'élimination de Gauss",
     {"OK", "Annuler", "Calculer", "Matrice A", "Vecteur b", "Vecteur solution x"},
     "Impossible d'ouvrir le fichier «\u00a0%1\u00a0»\u00a0:\n",
     "impossible d'écrire les réglages dans @"},
};

// The run's language, as ctest names it in TEST_LANGUAGE.
const Language& Expected() {
    const QByteArray code = qgetenv("TEST_LANGUAGE");
    for (const Language& language : kLanguages)
        if (code == language.code)
            return language;
    return kLanguages[0];
}

class MavrixLanguageTest : public MavrixTest {
protected:
    static void SetUpTestSuite() {
        InstallQtTranslations();
        InstallCatalog("mavrix", {CATALOG_FOLDER});
    }

    void SetUp() override {
        const Language& language = Expected();
        // Qt's own names of keys ("Strg") come with its translations.
        if (QLatin1String(language.code) != QLatin1String("en") &&
            !QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_" +
                           language.code + ".qm"))
            GTEST_SKIP() << "Qt's translations are missing: install qt6-translations-l10n";
    }

    QStringList MenuBar() const {
        QStringList titles;
        for (QAction* action : Window().menuBar()->actions())
            titles << action->text();
        return titles;
    }
};

QChar Mnemonic(const QString& text) {
    const qsizetype mark = QString(text).replace("&&", "__").indexOf('&');
    return mark >= 0 && mark + 1 < text.size() ? text[mark + 1].toLower() : QChar();
}

TEST_F(MavrixLanguageTest, MenusSpeakTheLanguageWithQtsNamesOfTheShortcuts) {
    const Language& language = Expected();
    ASSERT_TRUE(Start());
    EXPECT_EQ(MenuBar().join('|').toStdString(), language.menuBar.join('|').toStdString());
    QMenu* edit = Popup(language.menuBar[1]);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(Items(*edit), language.editMenu);
    // The shortcut works whatever its name.
    EXPECT_EQ(Action(ID_EDIT_COPY)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
}

TEST_F(MavrixLanguageTest, MnemonicsDoNotCollideWithinAMenu) {
    ASSERT_TRUE(Start());
    QList<QAction*> bar = Window().menuBar()->actions();
    std::vector<QList<QAction*>> menus = {bar};
    for (QAction* title : bar)
        menus.push_back(title->menu()->actions());
    for (const QList<QAction*>& menu : menus) {
        std::set<QChar> letters;
        for (QAction* action : menu) {
            const QChar letter = Mnemonic(action->text());
            if (!letter.isNull()) {
                EXPECT_TRUE(letters.insert(letter).second) << action->text().toStdString();
            }
        }
    }
}

TEST_F(MavrixLanguageTest, StatusBarAndPrompts) {
    const Language& language = Expected();
    ASSERT_TRUE(Start());
    EXPECT_EQ(ToQString(m_frame->StatusBar().GetPaneText(0)), language.ready);
    EXPECT_EQ(Action(ID_FILE_NEW)->statusTip(), language.newPrompt);
    EXPECT_EQ(Action(ID_FILE_NEW)->toolTip(), language.newTooltip);
}

TEST_F(MavrixLanguageTest, GaussDialogLabels) {
    const Language& language = Expected();
    CGaussDlg dialog(nullptr);
    ShowModeless(dialog);
    QWidget* window = dialog.GetSafeWidget();
    EXPECT_EQ(window->windowTitle(), language.gaussCaption);
    QStringList texts;
    for (int id : {IDOK, IDCANCEL, IDC_COMPUTE})
        texts << qobject_cast<QPushButton*>(Control(dialog, id))->text();
    for (int order : {19, 20, 21})
        texts << window->findChild<QGroupBox*>(QStringLiteral("static%1").arg(order))->title();
    EXPECT_EQ(texts.join('|').toStdString(), language.gaussTexts.join('|').toStdString());
    dialog.DestroyWindow();
}

TEST_F(MavrixLanguageTest, ErrorMessageJoinsTheSystemsReasonInTheSameLanguage) {
    const Language& language = Expected();
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing");
    ModalCatcher catcher;
    testing::internal::CaptureStderr();
    Start({FromQString(missing)});
    testing::internal::GetCapturedStderr();
    ASSERT_FALSE(catcher.messages.isEmpty());
    EXPECT_TRUE(catcher.messages.front().startsWith(QString(language.openFailure).arg(missing)))
        << catcher.messages.front().toStdString();
}

// A line on standard error is translated first and escaped as a whole afterwards, so the path
// goes in byte for byte: bytes that are not UTF-8 survive to be escaped, and a "%2" in a name
// is not taken for a place of the text.
TEST_F(MavrixLanguageTest, ErrorLineTakesTheNameByteForByte) {
    const std::string path = "/home/\xff%2%1\x1b.conf";
    std::string expected = Expected().settingsFailure;
    expected.replace(expected.find('@'), 1, path);
    EXPECT_EQ(AfxTranslateArguments("CWinApp", "cannot write the settings to %1", {path}),
              expected);
}

} // namespace
