/*
 * Checks the rows a view sees when lines reach the model faster than they should be drawn.
 * EventListRows passes on a line after a quiet spell at once, holds back those that follow
 * closely, and inserts them together about one refresh interval later. A trim or a clear in the
 * model must settle the waiting lines as well, or view and model would drift apart. The tests
 * therefore compare both line by line once nothing is waiting.
 */
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include "midi/EventListModel.h"
#include "midi/EventListRows.h"

using kestrane::EventListModel;
using kestrane::EventListRows;

namespace {

class ViewRows : public ::testing::Test {
protected:
    void fill(int from, int to) {
        for (int i = from; i < to; ++i)
            model.insertTop(QString::number(i));
    }
    // What the view would show, top row first.
    QStringList shown() const {
        QStringList out;
        for (int r = 0; r < rows.rowCount(); ++r)
            out << rows.data(rows.index(r)).toString();
        return out;
    }
    // Same order as shown(), so the two lists can be compared directly.
    QStringList modelLines() const {
        QStringList out;
        for (int r = 0; r < model.count(); ++r)
            out << model.line(r);
        return out;
    }
    bool caughtUp() {
        // Waiting runs the event loop, without which the delayed insertion could not happen. False
        // means that lines were still waiting after five refresh intervals.
        return QTest::qWaitFor([&] { return rows.waiting() == 0; }, 5 * EventListRows::refreshMs);
    }

    // The order of these members matters: rows is built on the model and the spy on rows, and they
    // are destroyed in reverse.
    EventListModel model{QStringLiteral("Input Events")};
    EventListRows rows{&model};
    QSignalSpy inserted{&rows, &QAbstractItemModel::rowsInserted};
};

TEST_F(ViewRows, ALineAfterAQuietSpellShowsAtOnceAndABurstShowsInOneInsertion) {
    fill(0, 1);
    EXPECT_EQ(shown(), QStringList{"0"});
    fill(1, 40);
    // The model has every line at once; the view gets them together.
    EXPECT_EQ(model.line(0), "39");
    EXPECT_EQ(rows.waiting(), 39);
    EXPECT_EQ(shown(), QStringList{"0"});
    ASSERT_TRUE(caughtUp());
    EXPECT_EQ(inserted.count(), 2);
    EXPECT_EQ(inserted[1][1].toInt(), 0);
    EXPECT_EQ(inserted[1][2].toInt(), 38);
    EXPECT_EQ(shown(), modelLines());
    EXPECT_EQ(rows.headerData(0, Qt::Horizontal).toString(), "Input Events");
}

TEST_F(ViewRows, ATrimWhileLinesWaitLosesAndReordersNothing) {
    QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
    fill(0, EventListModel::maxLines);
    ASSERT_GT(rows.waiting(), 0);
    fill(EventListModel::maxLines, EventListModel::maxLines + 1);
    ASSERT_EQ(removed.count(), 1);
    // The same range as in the model. The view must therefore have received the waiting lines
    // before the removal, as otherwise it would not have that many rows.
    EXPECT_EQ(removed[0][1].toInt(), EventListModel::keptAfterTrim);
    EXPECT_EQ(removed[0][2].toInt(), EventListModel::maxLines);
    EXPECT_EQ(rows.waiting(), 0);
    EXPECT_EQ(shown(), modelLines());

    fill(0, 5);
    ASSERT_TRUE(caughtUp());
    EXPECT_EQ(shown(), modelLines());
}

TEST_F(ViewRows, AClearWhileLinesWaitEmptiesTheViewForGood) {
    fill(0, 10);
    model.clear();
    EXPECT_EQ(rows.rowCount(), 0);
    EXPECT_EQ(rows.waiting(), 0);
    // Gives a refresh that was already scheduled time to run; it must not bring the cleared lines
    // back.
    QTest::qWait(2 * EventListRows::refreshMs);
    EXPECT_EQ(rows.rowCount(), 0);
    fill(10, 11);
    ASSERT_TRUE(caughtUp());
    EXPECT_EQ(shown(), QStringList{"10"});
}

TEST_F(ViewRows, RowsTheViewDoesNotHaveYetGiveNothing) {
    fill(0, 3);
    EXPECT_FALSE(rows.data(rows.index(1)).isValid());
    EXPECT_FALSE(rows.data(QModelIndex()).isValid());
    EXPECT_EQ(rows.flags(QModelIndex()), Qt::NoItemFlags);
}

} // namespace
