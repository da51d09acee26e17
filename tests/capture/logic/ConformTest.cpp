/*
 * Checks conform, which shifts the time-of-day column of a whole list by one distance, the one
 * from the first row's time to the wanted start. Each test sets up a CaptureListModel, calls
 * conform with a start and a frame standard, and looks at the list afterwards; fill writes the
 * rows and tods reads the column back. The table covers both directions, the wrap at midnight,
 * drop-frame counting and empty cells. Two more tests cover a repeated call and a list without
 * rows.
 */
#include "capture/logic/Conform.h"

#include <gtest/gtest.h>

#include "capture/logic/CaptureListModel.h"
#include "core/qxsr.h"
#include "tests/capture/logic/CaptureRowsFixture.h"

namespace {

using kestrane::capture::conform;

void fill(CaptureListModel& list, const QStringList& tods) {
    // The item, the last reader digit and the comment carry the row's index, so a row that moved
    // or a neighbouring cell that changed shows up. The pattern gives a two-digit frame field only
    // for the indexes 0 to 9.
    for (int i = 0; i < tods.size(); ++i)
        list.appendLine(QStringLiteral("%1,0001,10:00:00:0%1,%2, note %1").arg(i).arg(tods[i]));
}

QStringList tods(const CaptureListModel& list) {
    QStringList t;
    for (int i = 0; i < list.rowCount(); ++i)
        t << list.cell(i, CaptureRows::kTimeOfDay);
    return t;
}

TEST(Conform, EveryRowMovesByTheFirstRowsDistanceToTheStart) {
    // The distance is counted in frames of the case's standard and wraps at 24 hours. In
    // LaterAcrossMidnight it is 24 - 22 = 2 frames, which takes 23:59:59:24 to 00:00:00:01. In
    // DropFrameLater the step from 00:00:59;29 to 00:01:00;02 is one frame, as 00 and 01 are
    // skipped there; the same step from 00:09:59;29 gives 00:10:00;00, because every tenth minute
    // skips none.
    struct Case {
        const char* name;
        int standard;
        QStringList before;
        const char* start;
        QStringList after;
    } const cases[] = {
        {"Earlier",
         qxsr::std25,
         {"10:00:05:00", "10:00:07:10"},
         "10:00:00:00",
         {"10:00:00:00", "10:00:02:10"}},
        {"Later",
         qxsr::std25,
         {"09:00:00:00", "09:30:00:00"},
         "10:00:00:00",
         {"10:00:00:00", "10:30:00:00"}},
        {"RowsNeitherSortedNorRenumbered",
         qxsr::std25,
         {"10:00:05:00", "09:00:00:00"},
         "10:00:06:00",
         {"10:00:06:00", "09:00:01:00"}},
        {"LaterAcrossMidnight",
         qxsr::std25,
         {"23:59:59:22", "23:59:59:24"},
         "23:59:59:24",
         {"23:59:59:24", "00:00:00:01"}},
        {"EarlierAcrossMidnight",
         qxsr::std25,
         {"00:00:00:03", "00:00:00:01"},
         "00:00:00:01",
         {"00:00:00:01", "23:59:59:24"}},
        {"StartTheNextMorning",
         qxsr::std25,
         {"23:00:00:00", "23:30:00:00"},
         "01:00:00:00",
         {"01:00:00:00", "01:30:00:00"}},
        {"DropFrameEarlier",
         qxsr::std30Drop,
         {"00:00:59:29", "00:10:00:00"},
         "00:00:59;28",
         {"00:00:59;28", "00:09:59;29"}},
        {"DropFrameLater",
         qxsr::std30Drop,
         {"00:00:59;29", "00:09:59;29"},
         "00:01:00;02",
         {"00:01:00;02", "00:10:00;00"}},
        {"TwentyFourFrames", qxsr::std24, {"00:00:00:23"}, "00:00:01:00", {"00:00:01:00"}},
        {"StartFieldsAboveTheirRange",
         qxsr::std25,
         {"00:00:00:00", "00:00:01:00"},
         "00:75:00:00",
         {"01:15:00:00", "01:15:01:00"}},
        {"EmptyCellLater",
         qxsr::std25,
         {"10:00:00:00", ""},
         "10:00:00:02",
         {"10:00:00:02", "00:00:00:02"}},
        {"EmptyCellEarlier",
         qxsr::std25,
         {"10:00:00:00", ""},
         "09:59:59:23",
         {"09:59:59:23", "23:59:59:23"}},
        {"EmptyFirstCellCountsAsMidnight",
         qxsr::std25,
         {"", "00:00:01:00"},
         "00:00:00:10",
         {"00:00:00:10", "00:00:01:10"}},
        {"DigitsOnlyCell", qxsr::std25, {"10203040"}, "10:20:31:15", {"10:20:31:15"}},
    };
    for (const Case& c : cases) {
        CaptureListModel list;
        fill(list, c.before);
        conform(list, c.start, c.standard);
        EXPECT_EQ(tods(list), c.after) << c.name;
        // Only the time of day may change: the other cells must still match what fill wrote for
        // this index.
        for (int i = 0; i < list.rowCount(); ++i) {
            EXPECT_EQ(list.cell(i, CaptureRows::kItem), QString::number(i)) << c.name;
            EXPECT_EQ(list.cell(i, CaptureRows::kReader), "10:00:00:0" + QString::number(i));
            EXPECT_EQ(list.cell(i, CaptureRows::kComment), " note " + QString::number(i));
        }
    }
}

TEST(Conform, TheSameStartTwiceGivesTheListOfOnce) {
    CaptureListModel list;
    fill(list, {"10:00:05:00", "10:00:07:10", "23:59:59:24"});
    conform(list, "10:00:00:00", qxsr::std25);
    const QStringList once = tods(list);
    // The first row now stands on the start, so the distance is zero and nothing may move a second
    // time.
    conform(list, "10:00:00:00", qxsr::std25);
    EXPECT_EQ(tods(list), once);
    EXPECT_EQ(once, (QStringList{"10:00:00:00", "10:00:02:10", "23:59:54:24"}));
}

TEST(Conform, AnEmptyListStaysUntouched) {
    CaptureListModel list;
    int changes = 0;
    // Without a first row there is no distance to take, so no cell may be reported as changed.
    QObject::connect(&list, &QAbstractItemModel::dataChanged, [&] { ++changes; });
    conform(list, "10:00:00:00", qxsr::std25);
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(changes, 0);
}

} // namespace
