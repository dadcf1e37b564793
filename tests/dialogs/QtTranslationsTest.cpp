// Qt's standard dialogs in the user's language: run with LANGUAGE=de and LANG=de_DE.UTF-8, the
// translations the programs install at start-up turn Qt's Open dialog into German.

#include "app/QtTranslations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>

#include <string>

namespace {

bool GermanQtTranslationsInstalled() {
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm");
}

} // namespace

TEST(QtTranslations, OpenDialogIsInTheUsersLanguage) {
    ASSERT_EQ(QLocale().uiLanguages().value(0).left(2), "de") << "run with LANGUAGE=de";
    if (!GermanQtTranslationsInstalled())
        GTEST_SKIP() << "Qt's German translations are missing: install qt6-translations-l10n";
    ASSERT_TRUE(InstallQtTranslations());

    QFileDialog dialog(nullptr, "Open");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_TRUE(buttons);
    // Compared without their mnemonics, which Qt gives to more labels from release to release
    // ("&Look in:" since 6.11).
    const auto shown = [](const QString& text) { return QString(text).remove('&').toStdString(); };
    const auto text = [&](const char* name) {
        const auto* label = dialog.findChild<QLabel*>(name);
        return label ? shown(label->text()) : std::string("no label ") + name;
    };
    EXPECT_EQ(text("lookInLabel"), "Suchen in:");
    EXPECT_EQ(text("fileNameLabel"), "Dateiname:");
    EXPECT_EQ(text("fileTypeLabel"), "Dateien des Typs:");
    EXPECT_EQ(shown(buttons->button(QDialogButtonBox::Open)->text()), "Öffnen");
    EXPECT_EQ(shown(buttons->button(QDialogButtonBox::Cancel)->text()), "Abbrechen");
}
