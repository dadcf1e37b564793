// What assistive tools hear of the view: the worked example's captions and matrices as tables,
// read through Qt's accessibility interface; and how drawn texts are read into tables.

#include "MavrixTestSupport.h"

#include "docview/CView.h"
#include "gdi/TextTables.h"
#include "window/CStatusBar.h"
#include "window/CToolBar.h"
#include "window/ClientWidget.h"

#include <QAccessible>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

using ViewContentTest = MavrixTest;

struct Block {
    std::string name;
    std::vector<std::vector<std::string>> rows; // empty for a line of text
    friend bool operator==(const Block&, const Block&) = default;
};

std::ostream& operator<<(std::ostream& out, const Block& block) {
    out << '"' << block.name << '"';
    for (const auto& row : block.rows) {
        out << " /";
        for (const std::string& cell : row)
            out << ' ' << cell;
    }
    return out;
}

// A block as a screen reader walks it: a table's cells through its table interface.
Block Read(QAccessibleInterface& node) {
    Block block{node.text(QAccessible::Name).toStdString(), {}};
    if (QAccessibleTableInterface* table = node.tableInterface()) {
        EXPECT_EQ(node.role(), QAccessible::Table);
        EXPECT_EQ(node.childCount(), table->rowCount() * table->columnCount());
        for (int row = 0; row < table->rowCount(); ++row) {
            auto& cells = block.rows.emplace_back();
            for (int column = 0; column < table->columnCount(); ++column)
                cells.push_back(table->cellAt(row, column)->text(QAccessible::Name).toStdString());
        }
    } else {
        EXPECT_EQ(node.role(), QAccessible::StaticText);
    }
    return block;
}

std::vector<Block> ReadAll(QAccessibleInterface& area) {
    std::vector<Block> blocks;
    for (int i = 0; i < area.childCount(); ++i)
        blocks.push_back(Read(*area.child(i)));
    return blocks;
}

const std::vector<Block> kExample = {
    {"Input A",
     {{"3.000", "5.000", "7.000"}, {"-2.000", "5.000", "-4.000"}, {"-4.000", "2.000", "1.000"}}},
    {"Input B",
     {{"5.000", "-3.000", "4.000"}, {"-4.000", "2.000", "-7.000"}, {"2.000", "1.000", "5.000"}}},
    {"Output P",
     {{"-29.000", "54.000", "8.000"},
      {"0.000", "7.000", "-38.000"},
      {"-20.000", "-8.000", "-35.000"}}},
    {"Output Q",
     {{"0.486", "0.543", "0.371"}, {"0.171", "0.486", "0.543"}, {"-0.229", "-0.314", "-0.057"}}},
    {"Output R",
     {{"0.054", "0.037", "-0.228"}, {"0.075", "0.129", "-0.008"}, {"0.066", "-0.108", "0.104"}}},
    {"Output Y",
     {{"0.091", "0.048", "-0.077"}, {"0.082", "0.010", "0.013"}, {"-0.040", "-0.043", "0.049"}}},
    {"Output Z",
     {{"1.437", "-1.174", "3.329"}, {"2.076", "1.699", "-1.764"}, {"-1.095", "0.457", "-0.278"}}},
};

// A tool that looks at the view gets a paint, and from it the seven blocks in drawing order.
TEST_F(ViewContentTest, ViewTellsItsCaptionsAndMatricesAsTables) {
    Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
    QAccessibleInterface* view =
        QAccessible::queryAccessibleInterface(m_frame->GetActiveView()->GetSafeWidget());
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->childCount() == 7; }));
    EXPECT_EQ(ReadAll(*view), kExample);

    // Each cell lies where its number is drawn: Q(2,3) at (420, 170) of the view.
    QAccessibleInterface* q = view->child(3);
    QAccessibleInterface* cell = q->tableInterface()->cellAt(1, 2);
    const QPoint corner = m_frame->GetActiveView()->GetSafeWidget()->mapToGlobal(QPoint(420, 170));
    EXPECT_EQ(cell->rect().topLeft(), corner);
    EXPECT_EQ(view->indexOfChild(q), 3);
    EXPECT_EQ(q->indexOfChild(cell), 5);
    EXPECT_EQ(cell->parent(), q);

    // A repaint that shows the same keeps what tools hold.
    m_frame->GetActiveView()->Invalidate();
    m_frame->GetActiveView()->UpdateWindow();
    EXPECT_EQ(view->child(3), q);
}

ShownText At(int x, int y, const char* text) {
    return {text, CRect(x, y, x + 30, y + 12)};
}

// When a paint shows something else, tools drop the blocks they hold and read the new ones.
TEST(ClientContentTest, NewContentReplacesWhatToolsHold) {
    ClientWidget area(nullptr, nullptr);
    area.resize(200, 100);
    area.show();
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&area);
    ASSERT_NE(node, nullptr);
    area.SetContent({{At(0, 0, "T"), {{At(0, 20, "1"), At(60, 20, "2")}}, {}, {}}});
    ASSERT_EQ(node->childCount(), 1);
    QAccessibleInterface* table = node->child(0);
    const QAccessible::Id tableId = QAccessible::uniqueId(table);
    const QAccessible::Id cellId = QAccessible::uniqueId(table->tableInterface()->cellAt(0, 1));
    EXPECT_EQ(Read(*table), (Block{"T", {{"1", "2"}}}));

    area.SetContent({{At(5, 5, "first"), {}, {}, {}}, {At(5, 50, "second"), {}, {}, {}}});
    EXPECT_EQ(QAccessible::accessibleInterface(tableId), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(cellId), nullptr);
    EXPECT_EQ(ReadAll(*node), (std::vector<Block>{{"first", {}}, {"second", {}}}));
    EXPECT_EQ(node->child(1)->rect(), QRect(area.mapToGlobal(QPoint(5, 50)), QSize(30, 12)));
}

// The keyboard moves through the content, and the place it takes is the focus tools read: the
// area itself is not focused while the place is. (That tools are told of each place is heard
// through a screen reader; Qt tells nothing on the offscreen platform.)
TEST(ClientContentTest, TheKeyboardsPlaceIsTheFocusToolsRead) {
    ClientWidget area(nullptr, nullptr);
    area.resize(300, 150);
    area.SetContent({{At(0, 0, "T"), {{At(0, 20, "1"), At(60, 20, "2")}}, {}, {}},
                     {At(0, 100, "after"), {}, {}, {}}});
    area.show();
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    area.setFocus();
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&area);
    QAccessibleTableInterface* table = node->child(0)->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(node->focusChild(), table->cellAt(0, 0));
    EXPECT_TRUE(table->cellAt(0, 0)->state().focused);
    EXPECT_TRUE(table->cellAt(0, 0)->state().focusable);
    EXPECT_FALSE(node->child(0)->state().focusable); // a table is entered, not stopped at
    EXPECT_FALSE(node->state().focused);

    const struct {
        Qt::Key key;
        const char* focused;
    } keys[] = {{Qt::Key_Right, "2"},       {Qt::Key_Down, "after"}, {Qt::Key_Tab, "1"},
                {Qt::Key_Backtab, "after"}, {Qt::Key_Up, "1"},       {Qt::Key_End, "2"}};
    for (const auto& [key, focused] : keys) {
        SCOPED_TRACE(focused);
        QTest::keyClick(&area, key);
        QAccessibleInterface* child = node->focusChild();
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->text(QAccessible::Name), focused);
        EXPECT_TRUE(child->state().focused);
        EXPECT_TRUE(area.hasFocus()); // Tab stays within the content
    }
    EXPECT_FALSE(table->cellAt(0, 0)->state().focused);
    area.clearFocus();
    EXPECT_FALSE(table->cellAt(0, 1)->state().focused);
    EXPECT_EQ(node->focusChild(), nullptr);

    // A tool that moves through the table itself gives a cell the focus: the keyboard goes there.
    QAccessibleActionInterface* action = table->cellAt(0, 0)->actionInterface();
    ASSERT_NE(action, nullptr);
    action->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_TRUE(area.hasFocus());
    EXPECT_EQ(area.Place(), (ShownPlace{0, 0, 0}));
    EXPECT_EQ(node->focusChild(), table->cellAt(0, 0));
}

// Where the keyboard is shows as a focus frame, drawn only while the area has the focus.
TEST(ClientContentTest, TheKeyboardsPlaceIsFramed) {
    ClientWidget area(nullptr, nullptr);
    area.resize(200, 100);
    area.SetContent({{At(20, 20, "only"), {}, {}, {}}});
    area.show();
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    area.clearFocus();
    const QImage unfocused = area.grab().toImage();
    area.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return area.hasFocus(); }));
    const QImage focused = area.grab().toImage();
    EXPECT_NE(focused, unfocused);
    EXPECT_EQ(focused.copy(100, 60, 100, 40), unfocused.copy(100, 60, 100, 40)); // away from it
}

Block Plain(const ShownBlock& block) {
    Block plain{block.caption.text.str(), {}};
    for (const auto& row : block.rows) {
        auto& cells = plain.rows.emplace_back();
        for (const ShownText& cell : row)
            cells.push_back(cell.text.str());
    }
    return plain;
}

struct GroupingCase {
    const char* what;
    std::vector<ShownText> drawn;
    std::vector<Block> expected;
};

void PrintTo(const GroupingCase& layout, std::ostream* out) {
    *out << layout.what;
}

class TextGroupingTest : public testing::TestWithParam<GroupingCase> {};

TEST_P(TextGroupingTest, ReadsTablesOutOfDrawnTexts) {
    std::vector<Block> blocks;
    for (const ShownBlock& block : GroupIntoTables(GetParam().drawn))
        blocks.push_back(Plain(block));
    EXPECT_EQ(blocks, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, TextGroupingTest,
    testing::Values(GroupingCase{"a lone text is a line", {At(5, 5, "hello")}, {{"hello", {}}}},
                    // Two tables side by side, drawn interleaved; a line far from both comes first.
                    GroupingCase{"interleaved tables",
                                 {At(0, 300, "note"), At(0, 0, "Left"), At(200, 0, "Right"),
                                  At(0, 20, "1"), At(200, 20, "a"), At(60, 20, "2"),
                                  At(260, 20, "b"), At(0, 40, "3"), At(200, 40, "c"),
                                  At(60, 40, "4"), At(260, 40, "d")},
                                 {{"note", {}},
                                  {"Left", {{"1", "2"}, {"3", "4"}}},
                                  {"Right", {{"a", "b"}, {"c", "d"}}}}},
                    // A text drawn over another at the same place is what shows.
                    GroupingCase{"overdrawn text",
                                 {At(0, 0, "T"), At(0, 20, "x"), At(60, 20, "y"), At(0, 20, "z")},
                                 {{"T", {{"z", "y"}}}}},
                    // No caption when the top line holds several texts; a gap leaves an empty cell.
                    GroupingCase{"no caption, a gap",
                                 {At(0, 0, "1"), At(60, 0, "2"), At(0, 20, "3"), At(60, 40, "6"),
                                  At(60, 20, "5")},
                                 {{"", {{"1", "2"}, {"3", "5"}, {"", "6"}}}}}),
    [](const testing::TestParamInfo<GroupingCase>& test) {
        std::string name = test.param.what;
        std::ranges::replace_if(
            name, [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

// Nothing hidden or merely decorative reaches assistive tools from the bars: no extension
// button while every button fits, no size grip, no indicator of a lock that is off; the toolbar
// is named by its title (a status bar by its role), and every node in them is named but
// separators.
TEST_F(ViewContentTest, BarsTellOnlyWhatTheyShow) {
    Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
    const std::pair<QWidget*, const char*> bars[] = {
        {m_frame->ToolBar().GetSafeWidget(), "Toolbar"}, {Window().statusBar(), ""}};
    for (const auto& [bar, name] : bars) {
        ASSERT_NE(bar, nullptr);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(bar);
        EXPECT_EQ(node->text(QAccessible::Name), name);
        ASSERT_GT(node->childCount(), 0);
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            SCOPED_TRACE(i);
            EXPECT_FALSE(child->state().invisible);
            if (child->role() != QAccessible::Separator) {
                EXPECT_FALSE(child->text(QAccessible::Name).isEmpty());
            }
            EXPECT_EQ(node->indexOfChild(child), i);
        }
    }
}

// F10 opens the first menu from the keyboard; Escape leaves the menu bar again.
TEST_F(ViewContentTest, F10OpensTheFirstMenu) {
    Start();
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    QTest::keyClick(&Window(), Qt::Key_F10);
    QMenu* file = Popup("&File");
    ASSERT_TRUE(QTest::qWaitFor([file] { return file->isVisible(); }));
    EXPECT_EQ(Window().menuBar()->activeAction(), file->menuAction());
    QTest::keyClick(file, Qt::Key_Down);
    EXPECT_EQ(file->activeAction(), Action(ID_FILE_NEW));
    QTest::keyClick(file, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([file] { return !file->isVisible(); }));
}

} // namespace
