// The channel map window: what it draws where, from which files, and how it tells of bad files
// and of cells that no channel fits.

#include "TessaraWnd.h"
#include "CellFilesDir.h"
#include "RecordingDC.h"

#include "CellTableReader.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr const char* kTitle = "Channel Assignment Problem: One channel per cell";

// Lets a test draw the window on a device context of its own.
class ChannelMapWnd : public CTessaraWnd {
public:
    using CTessaraWnd::DrawChannelMap;
};

struct WindowCloser {
    void operator()(ChannelMapWnd* window) const { window->DestroyWindow(); } // deletes it
};
using WindowPtr = std::unique_ptr<ChannelMapWnd, WindowCloser>;

WindowPtr OpenWindow() {
    return WindowPtr(new ChannelMapWnd);
}

// Where the paint order puts a text: the two captions, then for each cell its 19 pairs of
// adjacency and co-channel entries followed by its channel.
std::size_t AdjacencyIndex(int cell, int k) {
    return static_cast<std::size_t>(2 + 39 * (cell - 1) + 2 * (k - 1));
}
std::size_t ChannelIndex(int cell) {
    return AdjacencyIndex(cell, 19) + 2;
}

std::vector<DrawnText> DrawnTexts(ChannelMapWnd& window) {
    RecordingDC dc;
    window.DrawChannelMap(&dc);
    return dc.texts;
}

CPoint HomeOf(int cell) {
    return {15 * cell, 380 + 12 * cell};
}

std::string HomeText() {
    std::string text;
    for (int cell = 1; cell <= 19; ++cell)
        text += std::to_string(HomeOf(cell).x) + " " + std::to_string(HomeOf(cell).y) + "\n";
    return text;
}

// The five cells of the worked example (channels 1, 3, 5, 7, 3), written with entries of 2 and
// 255 where 1 would do, a diagonal entry, and integers that keep only their low 8 bits.
const std::initializer_list<TriangleEntry> kAdjacency = {
    {2, 1, 255}, {3, 1, 1}, {4, 1, 1}, {5, 1, 1},     {3, 2, 1},
    {4, 3, 2},   {5, 4, 1}, {7, 7, 9}, {12, 11, 256},
};
const std::initializer_list<TriangleEntry> kCoChannel = {{4, 2, 255}, {10, 3, -1}};
const int kExampleChannels[20] = {0, 1, 3, 5, 7, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

int EntryOf(std::initializer_list<TriangleEntry> entries, int i, int k) {
    const int row = std::max(i, k);
    const int column = std::min(i, k);
    for (const TriangleEntry& entry : entries)
        if (entry.i == row && entry.j == column)
            return static_cast<int>(static_cast<unsigned long>(entry.value) & 0xFF);
    return 0;
}

class TessaraWndTest : public testing::Test {
protected:
    void WriteExampleFiles() const {
        files.Write(kAdjacencyFileName, TriangleText(kAdjacency));
        files.Write(kCoChannelFileName, TriangleText(kCoChannel));
        files.Write(kHomeFileName, HomeText());
    }

    // Cells 1 to 12 all adjacent: cells 1 to 10 take 1, 3, ..., 19 and nothing is left for 11
    // and 12, which the assignment leaves on 20.
    void WriteFilesWhereNoChannelFitsCells11And12() const {
        std::string adjacency;
        for (int i = 1; i <= 19; ++i)
            for (int j = 1; j <= i; ++j)
                adjacency += (i <= 12 && j < i ? "1" : "0") + std::string(j == i ? "\n" : " ");
        files.Write(kAdjacencyFileName, adjacency);
        files.Write(kCoChannelFileName, TriangleText({}));
        files.Write(kHomeFileName, HomeText());
    }

    CellFilesDir files;
};

TEST_F(TessaraWndTest, DrawsCaptionsMatricesAndChannelsInPaintOrder) {
    WriteExampleFiles();
    WindowPtr window = OpenWindow();

    std::vector<DrawnText> expected = {{380, 5, "Adjacency matrix", kBlack},
                                       {380, 315, "Co-Channel matrix", kBlack}};
    for (int i = 1; i <= 19; ++i) {
        const int x = 380 + 20 * (i - 1);
        for (int k = 1; k <= 19; ++k) {
            expected.push_back(
                {x, 20 + 15 * (k - 1), std::to_string(EntryOf(kAdjacency, i, k)), kBlack});
            expected.push_back(
                {x, 330 + 15 * (k - 1), std::to_string(EntryOf(kCoChannel, i, k)), kBlack});
        }
        expected.push_back({HomeOf(i).x, HomeOf(i).y, std::to_string(kExampleChannels[i]), kBlack});
    }
    EXPECT_EQ(DrawnTexts(*window), expected);
}

TEST_F(TessaraWndTest, CopiesTheTopLeftOfThePictureBelowTheCaptionLine) {
    WriteExampleFiles();
    WindowPtr window = OpenWindow();
    RecordingDC dc;
    window->DrawChannelMap(&dc);
    EXPECT_EQ(dc.blits, (std::vector<Blit>{{0, 50, 400, 320, 0, 0, SRCCOPY}}));
}

TEST_F(TessaraWndTest, RelationEntryOf255ShowsAs255) {
    WriteExampleFiles();
    WindowPtr window = OpenWindow();
    const std::vector<DrawnText> texts = DrawnTexts(*window);
    for (const auto& [x, y] : {std::pair{380, 35}, {400, 20}, {400, 375}, {440, 345}}) {
        auto at =
            std::ranges::find_if(texts, [&](const DrawnText& t) { return t.x == x && t.y == y; });
        ASSERT_NE(at, texts.end());
        EXPECT_EQ(at->text, "255") << "at " << x << ", " << y;
    }
}

TEST_F(TessaraWndTest, ReadsTheFilesOfTheCurrentDirectoryOnceAtConstruction) {
    WriteExampleFiles();
    WindowPtr first = OpenWindow();
    const std::vector<DrawnText> before = DrawnTexts(*first);

    files.Write(kAdjacencyFileName, TriangleText({{2, 1, 1}}));
    files.Write(kCoChannelFileName, TriangleText({}));
    WindowPtr second = OpenWindow();

    EXPECT_EQ(DrawnTexts(*first), before);
    const std::vector<DrawnText> after = DrawnTexts(*second);
    EXPECT_NE(after, before);
    EXPECT_EQ(after[AdjacencyIndex(1, 1)].text, "0");
    EXPECT_EQ(after[AdjacencyIndex(1, 2)].text, "1");
    EXPECT_EQ(after[ChannelIndex(1)].text, "1");
    EXPECT_EQ(after[ChannelIndex(2)].text, "3");
}

TEST_F(TessaraWndTest, MarksCellsThatNoChannelFits) {
    WriteFilesWhereNoChannelFitsCells11And12();
    WindowPtr window = OpenWindow();

    const std::vector<DrawnText> texts = DrawnTexts(*window);
    for (int cell = 1; cell <= 19; ++cell) {
        auto at = std::ranges::find_if(texts, [&](const DrawnText& t) {
            return t.x == HomeOf(cell).x && t.y == HomeOf(cell).y;
        });
        ASSERT_NE(at, texts.end());
        const bool unassignable = cell == 11 || cell == 12;
        EXPECT_EQ(at->color, unassignable ? kRed : kBlack) << "cell " << cell;
        EXPECT_EQ(at->text, unassignable ? "20" : std::to_string(cell <= 10 ? 2 * cell - 1 : 1))
            << "cell " << cell;
    }
    EXPECT_EQ(texts.back(),
              (DrawnText{10, 620, "No channel from 1 to 19 fits cells 11, 12", kBlack}));
    EXPECT_EQ(texts.size(), 2u + 19 * 19 * 2 + 19 + 1);
}

// What assistive tools read of the window once one looks: a line per cell, both matrices as
// tables laid out as drawn, and the line naming the cells that no channel fits.
std::vector<QString> ReadContent(ChannelMapWnd& window, std::size_t blocks) {
    window.ShowWindow(SW_SHOW);
    QAccessibleInterface* area = QAccessible::queryAccessibleInterface(window.GetClientWidget());
    EXPECT_TRUE(QTest::qWaitFor([&] { return area->childCount() == static_cast<int>(blocks); }));
    std::vector<QString> names;
    for (int i = 0; i < area->childCount(); ++i)
        names.push_back(area->child(i)->text(QAccessible::Name));
    return names;
}

QString CellAt(ChannelMapWnd& window, int block, int row, int column) {
    QAccessibleInterface* area = QAccessible::queryAccessibleInterface(window.GetClientWidget());
    QAccessibleTableInterface* table = area->child(block)->tableInterface();
    EXPECT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 19);
    EXPECT_EQ(table->columnCount(), 19);
    return table ? table->cellAt(row, column)->text(QAccessible::Name) : QString();
}

// The row and column headers of a matrix's entry, as a screen reader asks for them: from the
// cell, and from the table by row and column.
std::pair<QString, QString> HeadersAt(ChannelMapWnd& window, int block, int row, int column) {
    QAccessibleInterface* area = QAccessible::queryAccessibleInterface(window.GetClientWidget());
    QAccessibleTableInterface* table = area->child(block)->tableInterface();
    QAccessibleTableCellInterface* cell = table->cellAt(row, column)->tableCellInterface();
    const QList<QAccessibleInterface*> rows = cell->rowHeaderCells();
    const QList<QAccessibleInterface*> columns = cell->columnHeaderCells();
    if (rows.size() != 1 || columns.size() != 1)
        return {};
    EXPECT_EQ(rows[0]->role(), QAccessible::RowHeader);
    EXPECT_EQ(columns[0]->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(table->rowDescription(row), rows[0]->text(QAccessible::Name));
    EXPECT_EQ(table->columnDescription(column), columns[0]->text(QAccessible::Name));
    return {rows[0]->text(QAccessible::Name), columns[0]->text(QAccessible::Name)};
}

TEST_F(TessaraWndTest, TellsAssistiveToolsEachCellsChannelAndBothMatrices) {
    WriteExampleFiles();
    WindowPtr window = OpenWindow();
    const std::vector<QString> names = ReadContent(*window, 21);
    ASSERT_EQ(names.size(), 21u);
    for (int cell = 1; cell <= 19; ++cell)
        EXPECT_EQ(names[cell - 1],
                  QString("Cell %1: channel %2").arg(cell).arg(kExampleChannels[cell]));
    EXPECT_EQ(names[19], "Adjacency matrix");
    EXPECT_EQ(names[20], "Co-Channel matrix");
    // Entry k of cell i on line k, column i, as drawn, the line and column named by their cells.
    for (const auto& [i, k] : {std::pair{1, 2}, {2, 1}, {7, 7}, {12, 11}, {4, 3}, {19, 19}}) {
        EXPECT_EQ(CellAt(*window, 19, k - 1, i - 1), QString::number(EntryOf(kAdjacency, i, k)));
        EXPECT_EQ(CellAt(*window, 20, k - 1, i - 1), QString::number(EntryOf(kCoChannel, i, k)));
        EXPECT_EQ(HeadersAt(*window, 19, k - 1, i - 1),
                  (std::pair{QString("Cell %1").arg(k), QString("Cell %1").arg(i)}));
    }
}

TEST_F(TessaraWndTest, TellsAssistiveToolsWhichCellsNoChannelFits) {
    WriteFilesWhereNoChannelFitsCells11And12();
    WindowPtr window = OpenWindow();
    const std::vector<QString> names = ReadContent(*window, 22);
    ASSERT_EQ(names.size(), 22u);
    EXPECT_EQ(names[0], "Cell 1: channel 1");
    EXPECT_EQ(names[9], "Cell 10: channel 19");
    EXPECT_EQ(names[10], "Cell 11: no channel from 1 to 19 fits, shown as 20");
    EXPECT_EQ(names[11], "Cell 12: no channel from 1 to 19 fits, shown as 20");
    EXPECT_EQ(names[12], "Cell 13: channel 1");
    EXPECT_EQ(names[21], "No channel from 1 to 19 fits cells 11, 12");
}

// What the window shows on screen is what it draws, and it draws the same whatever its size.
TEST_F(TessaraWndTest, RepaintsTheSamePictureAtAnySize) {
    WriteExampleFiles();
    WindowPtr window = OpenWindow();
    window->ShowWindow(SW_SHOW);
    window->UpdateWindow();
    QWidget* client = window->GetClientWidget();

    const QImage onScreen = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage drawn(onScreen.size(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
        CDC dc;
        dc.AttachDevice(&drawn);
        window->DrawChannelMap(&dc);
    }
    EXPECT_EQ(onScreen, drawn);

    for (const QSize size : {QSize(500, 300), QSize(1000, 800)}) {
        window->GetSafeWidget()->resize(size);
        const QImage resized = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect common = resized.rect().intersected(onScreen.rect());
        EXPECT_EQ(resized.copy(common), onScreen.copy(common))
            << size.width() << "x" << size.height();
    }
}

// The cluster's top and bottom edges (cells 11 and 17), 50 pixels lower in the window than in
// the picture; nothing above the picture.
TEST_F(TessaraWndTest, ShowsThePictureFiftyPixelsDown) {
    WriteExampleFiles();
    WindowPtr window = OpenWindow();
    window->ShowWindow(SW_SHOW);
    const QImage image = window->GetClientWidget()->grab().toImage();
    const auto black = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    EXPECT_TRUE(black(203, 68) || black(203, 67) || black(203, 69));
    EXPECT_TRUE(black(203, 348) || black(203, 347) || black(203, 349));
    for (int y = 0; y < 50; ++y)
        ASSERT_FALSE(black(203, y)) << "at y " << y;
}

TEST_F(TessaraWndTest, OpensHiddenAt800By660WithItsTitle) {
    WriteExampleFiles();
    WindowPtr window = OpenWindow();
    EXPECT_FALSE(window->IsWindowVisible());
    EXPECT_EQ(window->GetWindowText(), kTitle);
    window->ShowWindow(SW_SHOW);
    EXPECT_EQ(window->GetSafeWidget()->size(), QSize(800, 660));
    EXPECT_EQ(window->GetSafeWidget()->frameGeometry().topLeft(), QPoint(0, 0));
}

struct FarHome {
    const char* name;
    CPoint home;
};

void PrintTo(const FarHome& far, std::ostream* out) {
    *out << far.name;
}

// A channel whose home point lies far outside the window, however far, is simply not seen:
// the picture is the one with that home point just off the window. The points near the ends of
// int would overflow any int arithmetic on the position, which the sanitizers would report.
class FarHomePointTest : public TessaraWndTest, public testing::WithParamInterface<FarHome> {
protected:
    QImage PictureWithCell5At(CPoint home) {
        std::string text = HomeText();
        const std::string cell5 = std::to_string(HomeOf(5).x) + " " + std::to_string(HomeOf(5).y);
        text.replace(text.find(cell5), cell5.size(),
                     std::to_string(home.x) + " " + std::to_string(home.y));
        WriteExampleFiles();
        files.Write(kHomeFileName, text);
        WindowPtr window = OpenWindow();
        window->ShowWindow(SW_SHOW);
        window->UpdateWindow();
        return window->GetClientWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_P(FarHomePointTest, ShowsTheSamePictureAsAHomeJustOffTheWindow) {
    const QImage offWindow = PictureWithCell5At({900, 100});
    EXPECT_EQ(PictureWithCell5At(GetParam().home), offWindow);
}

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

INSTANTIATE_TEST_SUITE_P(Cells, FarHomePointTest,
                         testing::Values(FarHome{"LargestX", {kIntMax, 100}},
                                         FarHome{"JustBelowLargestX", {kIntMax - 3, 100}},
                                         FarHome{"LargestY", {100, kIntMax}},
                                         FarHome{"LargestXAndY", {kIntMax, kIntMax}},
                                         FarHome{"SmallestX", {kIntMin, 100}},
                                         FarHome{"SmallestY", {100, kIntMin}},
                                         FarHome{"SmallestXAndY", {kIntMin, kIntMin}},
                                         FarHome{"AboveAndLeft", {-30000, -30000}}),
                         [](const testing::TestParamInfo<FarHome>& row) { return row.param.name; });

// The icon the window manager and the task switcher show is the one in the icon theme.
TEST_F(TessaraWndTest, CarriesTheInstalledIcon) {
    WriteExampleFiles();
    WindowPtr window = OpenWindow();
    const QIcon icon = window->GetSafeWidget()->windowIcon();
    const QImage installed(QStringLiteral(TESSARA_ICON_128));
    ASSERT_FALSE(installed.isNull()) << TESSARA_ICON_128;
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixmap(128).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              installed.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

struct BadFiles {
    const char* name;
    const char* adjacency; // null: no such file
    const char* coChannel;
    const char* home;
    std::vector<std::string> problems;   // each named in the report
    std::vector<std::string> terminal{}; // as standard error names them, where that differs
};

void PrintTo(const BadFiles& files, std::ostream* out) {
    *out << files.name;
}

class BadCellFilesTest : public TessaraWndTest, public testing::WithParamInterface<BadFiles> {};

QMessageBox* ProblemBox() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget);
            box && box->objectName() == "cellFileProblems" && box->isVisible())
            return box;
    return nullptr;
}

TEST_P(BadCellFilesTest, OpensTheWindowAndTellsWhatIsWrong) {
    const BadFiles& bad = GetParam();
    for (const auto& [name, text] : {std::pair{kAdjacencyFileName, bad.adjacency},
                                     {kCoChannelFileName, bad.coChannel},
                                     {kHomeFileName, bad.home}})
        if (text)
            files.Write(name, text);

    testing::internal::CaptureStderr();
    WindowPtr window = OpenWindow();
    const std::string stderrText = testing::internal::GetCapturedStderr();
    window->ShowWindow(SW_SHOW);
    window->UpdateWindow();
    EXPECT_EQ(ProblemBox(), nullptr) << "the report waits until the window shows";

    ASSERT_TRUE(QTest::qWaitFor([] { return ProblemBox() != nullptr; }));
    EXPECT_FALSE(ProblemBox()->isModal());
    const std::string boxText = ProblemBox()->text().toStdString();
    for (const std::string& problem : bad.problems)
        EXPECT_NE(boxText.find(problem), std::string::npos) << problem << "\nin\n" << boxText;
    for (const std::string& problem : bad.terminal.empty() ? bad.problems : bad.terminal)
        EXPECT_NE(stderrText.find("tessara: " + problem), std::string::npos) << problem << "\nin\n"
                                                                             << stderrText;
    EXPECT_TRUE(window->IsWindowVisible());
    EXPECT_EQ(DrawnTexts(*window).size(), 2u + 19 * 19 * 2 + 19);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadCellFilesTest,
    testing::Values(BadFiles{"NoFiles",
                             nullptr,
                             nullptr,
                             nullptr,
                             {"tessaraAdj.in: cannot open", "tessaraCoc.in: cannot open",
                              "tessaraHome.in: cannot open"}},
                    BadFiles{"WordOnLine3",
                             "1\n1 1\n1 x 1\n",
                             "0",
                             "1 2",
                             {"tessaraAdj.in:3: expected an integer, found \"x\"",
                              "tessaraCoc.in:1: ended after 1 of 190",
                              "tessaraHome.in:1: ended after 2 of 38"}},
                    // What a file holds can neither retitle a terminal nor hide in the box.
                    BadFiles{
                        "ControlsInAToken",
                        "1\nx\x1b]0;t\x07\"\xff\n",
                        "0",
                        "1 2",
                        {"tessaraAdj.in:2: expected an integer, found "
                         "\"x\xe2\x90\x9b]0;t\xe2\x90\x87\"\xef\xbf\xbd\""},
                        {"tessaraAdj.in:2: expected an integer, found \"x\\e]0;t\\x07\"\\xff\""}}),
    [](const testing::TestParamInfo<BadFiles>& row) { return row.param.name; });

TEST_F(TessaraWndTest, GoodFilesRaiseNoReport) {
    WriteExampleFiles();
    testing::internal::CaptureStderr();
    WindowPtr window = OpenWindow();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    window->ShowWindow(SW_SHOW);
    QApplication::processEvents();
    EXPECT_EQ(ProblemBox(), nullptr);
}

// What was read before a problem is shown; what was not is 0.
TEST_F(TessaraWndTest, ShowsWhatWasReadBeforeAProblem) {
    files.Write(kAdjacencyFileName, "1\n7 2\n1 x 1\n");
    files.Write(kCoChannelFileName, TriangleText({}));
    files.Write(kHomeFileName, HomeText());
    testing::internal::CaptureStderr();
    WindowPtr window = OpenWindow();
    testing::internal::GetCapturedStderr();
    const std::vector<DrawnText> texts = DrawnTexts(*window);
    EXPECT_EQ(texts[AdjacencyIndex(1, 1)].text, "1");
    EXPECT_EQ(texts[AdjacencyIndex(1, 2)].text, "7");
    EXPECT_EQ(texts[AdjacencyIndex(2, 1)].text, "7");
    EXPECT_EQ(texts[AdjacencyIndex(2, 2)].text, "2");
    EXPECT_EQ(texts[AdjacencyIndex(3, 1)].text, "1");
    EXPECT_EQ(texts[AdjacencyIndex(3, 2)].text, "0"); // not read
}

} // namespace
