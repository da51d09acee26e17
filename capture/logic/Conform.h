#pragma once

#include <QString>

class CaptureListModel;

namespace kestrane::capture {

// Shifts the time of day of every row by one and the same number of frames,
// so that row 0's time of day becomes start: earlier or later as start lies
// before or after it, wrapping at midnight. Every cell, start included, is
// read by character positions in the given standard (Main passes
// qxsr::state().sysstd) and written back as a timecode string of that
// standard; an empty cell counts as midnight. An empty list is left alone;
// the other columns never change.
void conform(CaptureListModel& list, const QString& start, int standard);

} // namespace kestrane::capture
