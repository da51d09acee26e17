/*
 * Drives a five-column list widget through its text lines, its cell accessors and real mouse and
 * keyboard input. putrow appends a comma-separated line as a new row, and getrow joins the row's
 * cells into such a line again. In between, cells change through setCell or the comment column's
 * inline editor, and both ways have to show up in what getrow returns. For the selection, row -1
 * means none; cell, setCell and getrow throw kestrane::OutOfBounds for it.
 */
#include "controls/lbgpo.h"

#include "core/OutOfBounds.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

namespace {

// Gathers the row in column order, so that a value that slipped into a neighbouring column shows
// up in one comparison.
QStringList cells(const lbgpo& list, int row) {
    QStringList c;
    for (int col = 0; col < 5; ++col)
        c << list.cell(row, col);
    return c;
}

TEST(CaptureLine, ReadsIntoFiveCellsAndWritesBack) {
    // Missing fields load as empty cells, and getrow writes the cells of all five columns, so
    // "7,0003" comes back as "7,0003,,,". Trimming depends on a following comma: "7 ," gives "7",
    // while "  7  " has none and keeps its spaces.
    struct Case {
        const char* line;
        QStringList cells;
        const char* written;
    } const cases[] = {
        {"3,0001,10:00:00:00,10:00:01:00,Mark 2",
         {"3", "0001", "10:00:00:00", "10:00:01:00", "Mark 2"},
         "3,0001,10:00:00:00,10:00:01:00,Mark 2"},
        {"3,0001,10:00:00:00,10:00:01:00,Mark 2,",
         {"3", "0001", "10:00:00:00", "10:00:01:00", "Mark 2"},
         "3,0001,10:00:00:00,10:00:01:00,Mark 2"},
        // Fields before a comma are trimmed, the last one is not.
        {" 3 ,\t0001 ,10:00:00:00,10:00:01:00, hi there ",
         {"3", "0001", "10:00:00:00", "10:00:01:00", " hi there "},
         "3,0001,10:00:00:00,10:00:01:00, hi there "},
        {"", {"", "", "", "", ""}, ",,,,"},
        {",,,,", {"", "", "", "", ""}, ",,,,"},
        {"7,0003", {"7", "0003", "", "", ""}, "7,0003,,,"},
        {"  7  ", {"  7  ", "", "", "", ""}, "  7  ,,,,"},
        {"7 ,", {"7", "", "", "", ""}, "7,,,,"},
        // A sixth field and later ones have no column.
        {"1,2,3,4,5,6,7", {"1", "2", "3", "4", "5"}, "1,2,3,4,5"},
        {"1,2,3,4, 5 ,6", {"1", "2", "3", "4", "5"}, "1,2,3,4,5"},
        // Item texts are kept as loaded, not renumbered.
        {"042,ffff,x,y,z", {"042", "ffff", "x", "y", "z"}, "042,ffff,x,y,z"},
    };
    lbgpo list;
    int row = 0;
    for (const Case& c : cases) {
        list.putrow(c.line);
        // All cases load into one list, so each line has to become the new last row; without it
        // the cell reads below would throw.
        ASSERT_EQ(list.rowCount(), row + 1);
        EXPECT_EQ(cells(list, row), c.cells) << "line \"" << c.line << '"';
        EXPECT_EQ(list.getrow(row), c.written) << "line \"" << c.line << '"';
        ++row;
    }
    EXPECT_EQ(list.getrow(0), cases[0].written) << "later rows leave earlier ones alone";
}

// The line format has no quoting. getrow writes the comment's comma as it is, so putrow sees
// "hello" as the fifth field and " world" as a sixth, which has no column.
TEST(CaptureLine, ACommentWithACommaComesBackCutAtTheComma) {
    lbgpo list;
    list.putrow("3,0001,10:00:00:00,10:00:01:00,");
    list.setCell(0, 4, "hello, world");
    EXPECT_EQ(list.cell(0, 4), "hello, world");
    const QString saved = list.getrow(0);
    EXPECT_EQ(saved, "3,0001,10:00:00:00,10:00:01:00,hello, world");

    lbgpo loaded;
    loaded.putrow(saved);
    EXPECT_EQ(cells(loaded, 0), (QStringList{"3", "0001", "10:00:00:00", "10:00:01:00", "hello"}));
}

TEST(CaptureList, CellsWithCommasKeepTheirNeighbours) {
    lbgpo list;
    const int row = list.addRow();
    EXPECT_EQ(row, 0);
    // Commas at the start, middle and end of a text, next to an empty cell, would shift the
    // neighbours if a row were split at commas whenever one cell is read or set.
    const QStringList written{"a,b", "", ",c,", "d", "e,"};
    for (int col = 0; col < 5; ++col)
        list.setCell(row, col, written[col]);
    EXPECT_EQ(cells(list, row), written);
    list.setCell(row, 2, "");
    list.setCell(row, 0, "long item text");
    EXPECT_EQ(cells(list, row), (QStringList{"long item text", "", "", "d", "e,"}));
}

TEST(CaptureList, IndexesOutsideTheListThrow) {
    lbgpo list;
    list.putrow("0,0001,a,b,c");
    list.putrow("1,0002,a,b,c");
    // With two rows, rows 0 and 1 and columns 0 to 4 exist, and each pair breaks just one of the
    // two limits.
    const std::pair<int, int> badCells[] = {{-1, 0}, {2, 0}, {0, -1}, {0, 5}, {100000, 4}};
    for (const auto& [row, col] : badCells) {
        EXPECT_THROW(list.cell(row, col), kestrane::OutOfBounds) << row << "," << col;
        EXPECT_THROW(list.setCell(row, col, "x"), kestrane::OutOfBounds) << row << "," << col;
    }
    for (const int row : {-1, 2})
        EXPECT_THROW(list.getrow(row), kestrane::OutOfBounds) << row;
    // -1 is not tried here because setSelectedRow takes it as a request to clear the selection.
    EXPECT_THROW(list.setSelectedRow(2), kestrane::OutOfBounds);
    EXPECT_EQ(list.getrow(1), "1,0002,a,b,c");

    list.removeAllRows();
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_THROW(list.getrow(0), kestrane::OutOfBounds);
}

TEST(CaptureList, HeadingsWidthsAndTheEditableCommentColumn) {
    lbgpo list;
    list.resize(423, 169);
    list.show();
    list.putrow("0,0001,10:00:00:00,10:00:01:00,");
    const char* headings[] = {"Item", "Camera", "Reader", "Time of Day", "Comment"};
    for (int col = 0; col < 5; ++col)
        EXPECT_EQ(list.model()->headerData(col, Qt::Horizontal).toString(), headings[col]);
    EXPECT_TRUE(list.horizontalHeader()->isVisible());
    const int widths[] = {40, 60, 90, 90};
    int used = 0;
    for (int col = 0; col < 4; ++col) {
        EXPECT_EQ(list.columnWidth(col), widths[col]) << col;
        used += widths[col];
    }
    // The four fixed columns use 40 + 60 + 90 + 90 = 280 pixels. The rest is measured from the
    // viewport, since the list's own 423 pixels may include a frame.
    EXPECT_EQ(list.columnWidth(4), list.viewport()->width() - used) << "the comment takes the rest";

    for (int col = 0; col < 5; ++col) {
        const bool editable = list.model()->flags(list.model()->index(0, col)) & Qt::ItemIsEditable;
        EXPECT_EQ(editable, col == 4) << col;
    }
}

TEST(CaptureList, TheOperatorTypesACommentIntoItsCell) {
    lbgpo list;
    list.resize(423, 169);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    list.putrow("0,0001,10:00:00:00,10:00:01:00,");
    list.putrow("1,0002,10:00:05:00,10:00:06:00,Mark 1");

    auto click = [&](int row, int col) {
        // visualRect gives viewport coordinates, so the click has to go to the viewport and not to
        // the list itself.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualRect(list.model()->index(row, col)).center());
    };
    click(1, 4);
    auto* editor = list.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "hello, world");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor hands its text over queued
    EXPECT_EQ(list.getrow(1), "1,0002,10:00:05:00,10:00:06:00,hello, world");
    EXPECT_EQ(list.getrow(0), "0,0001,10:00:00:00,10:00:01:00,");

    click(0, 0);
    click(0, 0);
    // Qt deletes closed editors later, through DeferredDelete events, so the editor of row 1 could
    // still be found if these were not delivered first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(list.viewport()->findChild<QLineEdit*>(), nullptr) << "the item cell opens no editor";
}

TEST(CaptureList, OneSelectedRowOrNone) {
    lbgpo list;
    list.resize(423, 169);
    list.show();
    for (int i = 0; i < 3; ++i)
        list.putrow(QString::number(i));
    EXPECT_EQ(list.selectedRow(), -1);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualRect(list.model()->index(1, 2)).center());
    EXPECT_EQ(list.selectedRow(), 1);
    list.setSelectedRow(2);
    EXPECT_EQ(list.selectedRow(), 2);
    list.setSelectedRow(-1);
    EXPECT_EQ(list.selectedRow(), -1);
}

} // namespace
