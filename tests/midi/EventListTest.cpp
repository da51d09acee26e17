/*
 * Checks the list widget on screen: row height, painting, selection and keyboard focus. Lines go
 * in through insertTop and may be held back for a while, so the tests call rows()->flush() and
 * process events before they look at rows or pixels. Two tests use Qt's own widgets as the
 * measure, a plain tree for the heights and the standard delegate for the picture. The others make
 * sure that a selection stays with its line as new ones arrive, and that Tab leaves the list.
 */
#include <functional>
#include <vector>

#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "midi/EventList.h"
#include "tests/support/TestSupport.h"

using kestrane::EventList;

namespace {

// The line shown in the topmost row of the list box.
QString topShown(const EventList& list) {
    // indexAt takes viewport coordinates, so this point lies just inside the first visible row,
    // whichever line that is.
    return list.indexAt(QPoint(2, 2)).data().toString();
}

// Rows keep the height a one-column tree with uniform rows gives them, so the
// list box shows as many lines, and as they were, in any font.
TEST(EventList, RowsAreAsTallAsAPlainListsInTheSameFont) {
    // Zero stands for the application's font as it is, because a point size has to be above zero.
    for (const int points : {0, 7, 12, 20}) {
        SCOPED_TRACE(points);
        QFont font = QApplication::font();
        if (points)
            font.setPointSize(points);
        EventList list(QStringLiteral("Input Events"));
        QStringListModel model(QStringList{QStringLiteral("realtime: F8 ")});
        QTreeView tree;
        tree.setRootIsDecorated(false);
        tree.setUniformRowHeights(true);
        tree.setModel(&model);
        for (QAbstractItemView* view :
             {static_cast<QAbstractItemView*>(&list), static_cast<QAbstractItemView*>(&tree)}) {
            view->setFont(font);
            view->resize(745, 124);
            view->show();
        }
        // The same text as in the tree, so both heights come from the same content and font.
        list.insertTop(QStringLiteral("realtime: F8 "));
        QCoreApplication::processEvents();
        const int treeRow = tree.visualRect(model.index(0)).height();
        ASSERT_GT(treeRow, 0);
        EXPECT_EQ(list.visualRect(list.model()->index(0, 0)).height(), treeRow);
        EXPECT_EQ(list.horizontalHeader()->height(), tree.header()->height());
    }
}

// A running list paints its lines from the pictures it kept of them; they
// must look as the standard delegate paints them, in every state.
TEST(EventList, LinesPaintedFromKeptPicturesLookAsPaintedAfresh) {
    const auto select = [](EventList& list, int row) {
        list.setCurrentIndex(list.model()->index(row, 0));
    };
    struct Case {
        const char* name;
        std::function<void(EventList&)> set;
    };
    const std::vector<Case> cases = {
        {"plain", [](EventList&) {}},
        {"a line selected", [&](EventList& list) { select(list, 1); }},
        {"the selection moved",
         [&](EventList& list) {
             select(list, 1);
             // Painting between the two selections gives the list a chance to keep pictures with
             // row 1 selected. A stale one would then show up after the move to row 3.
             list.grab();
             list.grab();
             select(list, 3);
         }},
        {"disabled", [](EventList& list) { list.setEnabled(false); }},
        {"another font",
         [](EventList& list) {
             QFont font = list.font();
             font.setPointSize(15);
             list.setFont(font);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventList list(QStringLiteral("Input Events"));
        list.resize(745, 124);
        list.show();
        for (int i = 0; i < 6; ++i)
            list.insertTop(QStringLiteral("realtime: F8 "));
        // 240 characters of repeated bytes are meant to overrun the width of 745, so that the
        // cut-off end of a line is compared too.
        list.insertTop(QStringLiteral("Long Data F0 ") + QStringLiteral("2A 55 ").repeated(80));
        list.insertTop(QStringLiteral("realtime: F8 "));
        list.rows()->flush();
        QCoreApplication::processEvents();
        c.set(list);
        // Repeated painting lets the list build its pictures and then use them, so the third grab
        // is the one that counts.
        list.grab();
        list.grab();
        const QImage kept = list.grab().toImage();
        // From here on the standard delegate paints the same list in the same state, which gives
        // the reference. A view does not take ownership of its delegate, so the list is passed as
        // its parent.
        list.setItemDelegate(new QStyledItemDelegate(&list));
        EXPECT_TRUE(kept == list.grab().toImage());
    }
}

TEST(EventList, NewestLineShowsAtTheTopAndTheClickedLineStaysSelected) {
    EventList list(QStringLiteral("Input Events"));
    list.resize(745, 124);
    list.show();
    for (int i = 0; i < 5; ++i)
        list.insertTop(QString::number(i));
    list.rows()->flush();
    QCoreApplication::processEvents();
    EXPECT_EQ(topShown(list), "4");

    // The rows read 4, 3, 2, 1, 0 from the top, so row 2 happens to hold the line "2".
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualRect(list.model()->index(2, 0)).center());
    ASSERT_EQ(list.selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(list.selectionModel()->selectedRows()[0].data().toString(), "2");

    for (int i = 5; i < 8; ++i)
        list.insertTop(QString::number(i));
    list.rows()->flush();
    QCoreApplication::processEvents();
    EXPECT_EQ(topShown(list), "7");
    const QModelIndexList selected = list.selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0].data().toString(), "2");
    // Three new lines above moved the selected one from row 2 to row 5; its text is unchanged.
    EXPECT_EQ(selected[0].row(), 5);
}

// The Tab key moves on to the next control, as from any list box, rather than
// along the lines.
TEST(EventList, TabLeavesTheList) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // Neither widget gets a parent here; adding them to the layout hands them to the window, which
    // deletes them.
    auto* list = new EventList(QStringLiteral("Input Events"));
    auto* next = new QLineEdit;
    layout->addWidget(list);
    layout->addWidget(next);
    window.show();
    window.activateWindow();
    for (int i = 0; i < 3; ++i)
        list->insertTop(QString::number(i));
    list->rows()->flush();
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    // The window system may activate the window with a delay, and a key press before that would
    // prove nothing about focus.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->hasFocus(); }));
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus());
    // Had Tab moved along the lines, the current row would no longer be 0.
    EXPECT_EQ(list->currentIndex().row(), 0);
}

} // namespace
