// Tessara in the user's language. Run once each under C, de_DE.UTF-8 and fr_FR.UTF-8; in an
// empty folder the window opens with what it has and says which files it could not read.

#include "CellFileProblems.h"
#include "CellFilesDir.h"
#include "ChannelMapTexts.h"
#include "RecordingDC.h"
#include "TessaraWnd.h"
#include "app/QtTranslations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <array>
#include <memory>
#include <string>

namespace {

struct Language {
    const char* code; // as TEST_LANGUAGE names it
    QString title;
    std::string adjacencyCaption;
    std::string coChannelCaption;
    QString boxTitle;
    QString missingAdjacency;          // the line of the report, up to the system's reason
    std::string cell;                  // what assistive tools hear of cell 3 on channel 5
    std::array<QString, 3> endedAfter; // a file that ended after 0, 1 and 2 integers of 190
    std::array<QString, 4> worded;     // the problems of kWordedProblems, with units and quotes
};

// Problems whose limits and tokens the translations word: the number's unit, where it stands
// and how a found token is quoted are the language's.
const CellFileProblem kWordedProblems[] = {
    {CellFileProblem::Kind::NoIntegerInBytes, "cells", 3, {}, {ReadLimit::Unit::MiB, 64}},
    {CellFileProblem::Kind::ShortInBytes, "cells", 3, {"1", "38"}, {ReadLimit::Unit::Bytes, 2}},
    {CellFileProblem::Kind::NoData, "cells", 0, {}, {ReadLimit::Unit::Milliseconds, 500}},
    {CellFileProblem::Kind::NotAnInteger, "cells", 7, {std::string(41, 'x')}},
};

const Language kLanguages[] = {
    {"en",
     "Channel Assignment Problem: One channel per cell",
     "Adjacency matrix",
     "Co-Channel matrix",
     "Tessara: cell files",
     "tessaraAdj.in: cannot open: ",
     "Cell 3: channel 5",
     {"cells: ended after 0 of 190 integers", "cells: ended after 1 of 190 integers",
      "cells: ended after 2 of 190 integers"},
     {"cells:3: no integer in the first 64 MiB",
      "cells:3: only 1 of 38 integers in the first 2 bytes", "cells: no data after 500 ms",
      "cells:7: expected an integer, found \"" + QString(40, 'x') + "\"..."}},
    {"de",
     "Kanalzuweisung: ein Kanal pro Zelle",
     "Adjazenzmatrix",
     "Gleichkanalmatrix",
     "Tessara: Zelldateien",
     "tessaraAdj.in: kann nicht geöffnet werden: ",
     "Zelle 3: Kanal 5",
     {"cells: endet nach 0 von 190 ganzen Zahlen", "cells: endet nach 1 von 190 ganzen Zahlen",
      "cells: endet nach 2 von 190 ganzen Zahlen"},
     {"cells:3: keine ganze Zahl in den ersten 64 MiB",
      "cells:3: nur 1 von 38 ganzen Zahlen in den ersten 2 Bytes", "cells: keine Daten nach 500 ms",
      "cells:7: ganze Zahl erwartet, gefunden: \u201e" + QString(40, 'x') + "\u201c\u2026"}},
    {"fr",
     "Affectation des canaux\u00a0: un canal par cellule",
     "Matrice d'adjacence",
     "Matrice co-canal",
     "Tessara\u00a0: fichiers de cellules",
     "tessaraAdj.in\u00a0: ouverture impossible\u00a0: ",
     "Cellule 3\u00a0: canal 5",
     {"cells\u00a0: se termine après 0 entier sur 190",
      "cells\u00a0: se termine après 1 entier sur 190",
      "cells\u00a0: se termine après 2 entiers sur 190"},
     {"cells:3\u00a0: aucun entier dans les 64 premiers Mio",
      "cells:3\u00a0: seulement 1 entier sur 38 dans les 2 premiers octets",
      "cells\u00a0: aucune donnée après 500\u00a0ms",
      "cells:7\u00a0: entier attendu, trouvé\u00a0: \u00ab\u00a0" + QString(40, 'x') +
          "\u00a0\u00bb\u2026"}},
};

// The run's language, as ctest names it in TEST_LANGUAGE.
const Language& Expected() {
    const QByteArray code = qgetenv("TEST_LANGUAGE");
    for (const Language& language : kLanguages)
        if (code == language.code)
            return language;
    return kLanguages[0];
}

class ChannelMapWnd : public CTessaraWnd {
public:
    using CTessaraWnd::DrawChannelMap;
};

struct WindowCloser {
    void operator()(ChannelMapWnd* window) const { window->DestroyWindow(); }
};

QMessageBox* ProblemBox() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            return box;
    return nullptr;
}

TEST(TessaraLanguage, TitleCaptionsAndReportOfMissingFiles) {
    InstallCatalog("tessara", {CATALOG_FOLDER});
    const Language& language = Expected();
    CellFilesDir empty;
    testing::internal::CaptureStderr();
    std::unique_ptr<ChannelMapWnd, WindowCloser> window(new ChannelMapWnd);
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_EQ(window->GetSafeWidget()->windowTitle(), language.title);

    RecordingDC dc;
    window->DrawChannelMap(&dc);
    ASSERT_GE(dc.texts.size(), 2u);
    EXPECT_EQ(dc.texts[0].text, language.adjacencyCaption);
    EXPECT_EQ(dc.texts[1].text, language.coChannelCaption);
    EXPECT_EQ(CellText(3, 5, true).str(), language.cell);

    window->ShowWindow(SW_SHOW);
    ASSERT_TRUE(QTest::qWaitFor([] { return ProblemBox() != nullptr; }));
    EXPECT_EQ(ProblemBox()->windowTitle(), language.boxTitle);
    EXPECT_TRUE(ProblemBox()->text().contains('\n' + language.missingAdjacency))
        << ProblemBox()->text().toStdString();
    EXPECT_NE(stderrText.find(("tessara: " + language.missingAdjacency).toStdString()),
              std::string::npos)
        << stderrText;
}

// Every language words a count in the number it needs: French has "1 entier", "2 entiers".
TEST(TessaraLanguage, CountsAgreeInNumber) {
    InstallCatalog("tessara", {CATALOG_FOLDER});
    const Language& language = Expected();
    for (int count : {0, 1, 2}) {
        const CellFileProblem problem{
            CellFileProblem::Kind::EndedEarly, "cells", 0, {std::to_string(count), "190"}};
        EXPECT_EQ(CellFileProblemText(problem), language.endedAfter[count]) << count;
    }
}

TEST(TessaraLanguage, UnitsAndQuotesAreTheLanguages) {
    InstallCatalog("tessara", {CATALOG_FOLDER});
    const Language& language = Expected();
    for (std::size_t i = 0; i < std::size(kWordedProblems); ++i)
        EXPECT_EQ(CellFileProblemText(kWordedProblems[i]), language.worded[i]) << i;
}

} // namespace
