// The print path of a view, page by page: the calls in their order, one page while the last
// page is unknown, the range asked for otherwise, no job at all for a range without pages, and
// a printing device context on the printer at the screen's resolution; and a page that does
// not fit its paper drawn smaller until it does.

#include "ExampleWords.h"
#include "PdfText.h"

#include "docview/CView.h"
#include "gdi/CDC.h"
#include "print/AppPrinter.h"
#include "print/CPrintInfo.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Records its printing calls; a page is one text naming its number.
class RecordingView : public CView {
public:
    explicit RecordingView(UINT lastPage) : m_lastPage(lastPage) {}

    BOOL OnPreparePrinting(CPrintInfo* info) override {
        info->SetMaxPage(m_lastPage);
        m_calls.push_back("prepare");
        return TRUE;
    }
    void OnBeginPrinting(CDC*, CPrintInfo*) override { m_calls.push_back("begin"); }
    void OnEndPrinting(CDC*, CPrintInfo*) override { m_calls.push_back("end"); }
    void OnPrint(CDC* dc, CPrintInfo* info) override {
        m_calls.push_back("page " + std::to_string(info->m_nCurPage));
        CView::OnPrint(dc, info);
    }
    void OnDraw(CDC* dc) override {
        m_printing = dc->IsPrinting() != FALSE;
        m_dpi = dc->GetDeviceCaps(LOGPIXELSY);
        dc->TextOut(10, 10, "page");
    }

    std::vector<std::string> m_calls;
    bool m_printing = false;
    int m_dpi = 0;

private:
    UINT m_lastPage;
};

struct PageRun {
    UINT lastPage;
    UINT from, to; // as the print dialog leaves them; 0, 0 for all
    std::vector<std::string> calls;
};

void PrintTo(const PageRun& row, std::ostream* out) {
    *out << "pages " << row.from << " to " << row.to << " of " << row.lastPage;
}

class PrintPagesTest : public testing::TestWithParam<PageRun> {};

TEST_P(PrintPagesTest, RunsThePagesBetweenBeginAndEnd) {
    const PageRun& row = GetParam();
    QTemporaryDir dir;
    AppPrinter printer;
    ASSERT_EQ(printer.Select("PDF", QFile::encodeName(dir.filePath("pages.pdf")), {}),
              AppPrinter::Choice::PdfFile);

    RecordingView view(row.lastPage);
    CPrintInfo info;
    info.m_bDirect = TRUE;
    ASSERT_TRUE(view.OnPreparePrinting(&info));
    info.SetPageRange(row.from, row.to);
    const int pages = static_cast<int>(row.calls.size()) - 3;
    EXPECT_EQ(view.PrintPages(printer.Printer(), info),
              pages > 0 ? CView::PrintResult::Printed : CView::PrintResult::NoPage);

    EXPECT_EQ(view.m_calls, row.calls);
    if (pages > 0) {
        EXPECT_TRUE(view.m_printing);
        EXPECT_EQ(view.m_dpi, qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY()));
    }
    EXPECT_EQ(QFileInfo::exists(dir.filePath("pages.pdf")), pages > 0);
    EXPECT_EQ(ReadPdfText(dir.filePath("pages.pdf")).pages, pages);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PrintPagesTest,
    testing::Values(PageRun{CPrintInfo::kUnknownPage, 0, 0, {"prepare", "begin", "page 1", "end"}},
                    PageRun{3, 0, 0, {"prepare", "begin", "page 1", "page 2", "page 3", "end"}},
                    PageRun{5, 2, 3, {"prepare", "begin", "page 2", "page 3", "end"}},
                    PageRun{CPrintInfo::kUnknownPage, 2, 3, {"prepare", "begin", "end"}},
                    PageRun{3, 4, 5, {"prepare", "begin", "end"}}),
    [](const auto& row) { return "Row" + std::to_string(row.index); });

TEST(PrintPagesOnNoPrinterTest, FailsBeforeDrawingAPage) {
    QPrinter nowhere; // no print server, no file: nothing can be drawn on it
    if (!nowhere.printerName().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    RecordingView view(CPrintInfo::kUnknownPage);
    CPrintInfo info;
    EXPECT_EQ(view.PrintPages(nowhere, info), CView::PrintResult::Failed);
    EXPECT_EQ(view.m_calls, (std::vector<std::string>{"begin", "end"}));
}

// Draws the matrix example's texts where Mavrix's view draws them.
class ExampleView : public CView {
public:
    void OnPrint(CDC* dc, CPrintInfo* info) override {
        ++m_pagesDrawn;
        CView::OnPrint(dc, info);
    }
    void OnDraw(CDC* dc) override {
        for (const TextItem& item : BuildDemonstrationTexts())
            dc->TextOut(item.x, item.y, item.text.c_str());
    }

    int m_pagesDrawn = 0;
};

struct Paper {
    const char* name;
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
    bool fits; // the example as the window shows it
};

void PrintTo(const Paper& row, std::ostream* out) {
    *out << row.name;
}

class PaperTest : public testing::TestWithParam<Paper> {};

// Where the example fits, it is printed at its size; where it does not, every text is still on
// the page, all drawn smaller by one factor, so the page keeps its shape.
TEST_P(PaperTest, EveryTextIsOnThePageInTheWindowsLayout) {
    const Paper& row = GetParam();
    QTemporaryDir dir;
    AppPrinter printer;
    const QString path = dir.filePath("page.pdf");
    ASSERT_EQ(printer.Select("PDF", QFile::encodeName(path), {}), AppPrinter::Choice::PdfFile);
    printer.Printer().setPageSize(QPageSize(row.size));
    printer.Printer().setPageOrientation(row.orientation);

    ExampleView view;
    CPrintInfo info;
    info.m_bDirect = TRUE;
    ASSERT_EQ(view.PrintPages(printer.Printer(), info), CView::PrintResult::Printed);
    EXPECT_EQ(view.m_pagesDrawn, 1);

    const PdfText pdf = ReadPdfText(path);
    ExpectTheWholeExampleOnThePage(pdf);
    if (testing::Test::HasFatalFailure())
        return;

    // The last word's distance from the first, against the window's in points.
    const std::vector<TextItem> items = BuildDemonstrationTexts();
    const double pointsPerUnit = 72.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    const PdfWord& first = pdf.words.front();
    const PdfWord& last =
        *std::find_if(pdf.words.rbegin(), pdf.words.rend(), [&](const PdfWord& w) {
            return w.text == QString::fromStdString(items.back().text).section(' ', 0, 0);
        });
    const double scaleX = (last.x - first.x) / ((items.back().x - items.front().x) * pointsPerUnit);
    const double scaleY = (last.y - first.y) / ((items.back().y - items.front().y) * pointsPerUnit);
    EXPECT_NEAR(scaleX, scaleY, 0.01);
    if (row.fits)
        EXPECT_NEAR(scaleX, 1.0, 0.001);
    else
        EXPECT_LT(scaleX, 0.99);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PaperTest,
    testing::Values(Paper{"A4", QPageSize::A4, QPageLayout::Portrait, true},
                    Paper{"Letter", QPageSize::Letter, QPageLayout::Portrait, true},
                    Paper{"A4Landscape", QPageSize::A4, QPageLayout::Landscape, true},
                    Paper{"A5", QPageSize::A5, QPageLayout::Portrait, false},
                    Paper{"A6", QPageSize::A6, QPageLayout::Portrait, false},
                    Paper{"A6Landscape", QPageSize::A6, QPageLayout::Landscape, false}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
