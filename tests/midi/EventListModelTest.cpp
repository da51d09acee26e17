/*
 * Checks the line store behind an event list, where new lines enter at row 0 and older ones move
 * down. Growing past maxLines cuts the list back to keptAfterTrim in one removal, so a long run
 * does not pay for a removal per line. Lines can also be appended at the bottom, even when the
 * list is full. Row numbers outside the list throw from line() but yield an invalid value from
 * data().
 */
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "core/OutOfBounds.h"
#include "midi/EventListModel.h"

using kestrane::EventListModel;

namespace {

// The range is half-open and each text is its number, so positions can be computed: after
// fill(model, 0, 3) row r holds 2 - r.
void fill(EventListModel& model, int from, int to) {
    for (int i = from; i < to; ++i)
        model.insertTop(QString::number(i));
}

} // namespace

TEST(EventListModel, NewestLineIsRowZero) {
    EventListModel model(QStringLiteral("Input Events"));
    fill(model, 0, 3);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.line(0), "2");
    EXPECT_EQ(model.line(2), "0");
    EXPECT_EQ(model.data(model.index(0)).toString(), "2");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Input Events");
}

TEST(EventListModel, OverTheCapDropsTheOldestInOneRemoval) {
    EventListModel model(QStringLiteral("Output Events"));
    fill(model, 0, EventListModel::maxLines);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    EXPECT_EQ(model.rowCount(), EventListModel::maxLines);
    // Exactly maxLines lines still fit; the line after that sets off the trim.
    EXPECT_EQ(removed.count(), 0);

    fill(model, EventListModel::maxLines, EventListModel::maxLines + 1);
    ASSERT_EQ(removed.count(), 1);
    // The signal's arguments are parent, first and last row. The list briefly holds maxLines + 1
    // rows, so the last one removed is row maxLines.
    EXPECT_EQ(removed[0][1].toInt(), EventListModel::keptAfterTrim);
    EXPECT_EQ(removed[0][2].toInt(), EventListModel::maxLines);
    ASSERT_EQ(model.rowCount(), EventListModel::keptAfterTrim);
    EXPECT_EQ(model.line(0), QString::number(EventListModel::maxLines));
    // The oldest kept line is the newest of those that went.
    EXPECT_EQ(model.line(EventListModel::keptAfterTrim - 1),
              QString::number(EventListModel::maxLines - EventListModel::keptAfterTrim + 1));

    // Hysteresis: the next trim waits until the list is full again.
    fill(model, 0, EventListModel::maxLines - EventListModel::keptAfterTrim);
    // Full again to the last row, but not beyond it.
    EXPECT_EQ(removed.count(), 1);
    fill(model, 0, 1);
    EXPECT_EQ(removed.count(), 2);
}

TEST(EventListModel, AppendedLinesStandAtTheBottomAndSurviveAFullList) {
    EventListModel model(QStringLiteral("Input Events"));
    fill(model, 0, 2);
    model.append(QStringLiteral("Input: Open"));
    model.insertTop(QStringLiteral("2"));
    EXPECT_EQ(model.line(0), "2");
    EXPECT_EQ(model.line(3), "Input: Open");

    // Four lines are there already and this adds maxLines - 4, which fills the list without a
    // trim.
    fill(model, 3, EventListModel::maxLines - 1);
    ASSERT_EQ(model.rowCount(), EventListModel::maxLines);
    model.append(QStringLiteral("Input: Closed"));
    ASSERT_EQ(model.rowCount(), EventListModel::maxLines);
    EXPECT_EQ(model.line(EventListModel::maxLines - 1), "Input: Closed");
    // The appended line took the place of another one; the newest line at the top must not be the
    // one that went.
    EXPECT_EQ(model.line(0), QString::number(EventListModel::maxLines - 2));
}

TEST(EventListModel, ClearEmptiesAndTheNextLineIsRowZero) {
    EventListModel model(QStringLiteral("Input Events"));
    fill(model, 0, 5);
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
    model.insertTop(QStringLiteral("next"));
    EXPECT_EQ(model.line(0), "next");
}

TEST(EventListModel, RowsOutsideTheListAreRefused) {
    EventListModel model(QStringLiteral("Input Events"));
    fill(model, 0, 2);
    // With two lines, rows 2 and -1 are the nearest ones outside on either side.
    EXPECT_THROW(model.line(2), kestrane::OutOfBounds);
    EXPECT_THROW(model.line(-1), kestrane::OutOfBounds);
    EXPECT_FALSE(model.data(model.index(2)).isValid());
    EXPECT_FALSE(model.data(QModelIndex()).isValid());
}
