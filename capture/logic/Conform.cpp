/*
 * Measures in frames how far the start lies from row 0's time of day and moves that column by it.
 */
#include "capture/logic/Conform.h"

#include "capture/logic/CaptureListModel.h"
#include "core/qxsr.h"

namespace kestrane::capture {

void conform(CaptureListModel& list, const QString& start, int standard) {
    if (list.rowCount() == 0)
        return;
    const int g = qxsr::str2frms(start, standard);
    const int h = qxsr::str2frms(list.cell(0, CaptureRows::kTimeOfDay), standard);
    const bool earlier = g < h;
    // Never negative: start 100 against row 0 at 250 gives 150, subtracted from each row.
    const int d = earlier ? h - g : g - h;
    list.rewriteColumn(CaptureRows::kTimeOfDay, [&](const QString& tod) {
        return earlier ? qxsr::tcstrsuba(tod, d, standard) : qxsr::tcstrplusa(tod, d, standard);
    });
}

} // namespace kestrane::capture
