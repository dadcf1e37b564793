// The print path of a view, page by page: the calls in their order, one page while the last
// page is unknown, the range asked for otherwise, no job at all for a range without pages, and
// a printing device context on the printer at the screen's resolution.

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

} // namespace
