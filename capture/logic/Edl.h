#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "capture/logic/CaptureRows.h"

namespace kestrane::capture {

// The state of one camera while an EDL is built.
struct edld {
    QString rdrin;       // reader timecode of the row that opened the event (source in)
    QString rdrout;      // reader timecode of the row that closed it (source out)
    QString genin;       // time of day of the opening row (record in)
    QString genout;      // time of day of the closing row (record out)
    bool inflag = false; // an event is open for this camera
    QString comment;     // the comments collected for the open event
};

// Camera bits 0 to 15 have reel names; higher bits of a camera text are ignored.
inline constexpr int kCameraCount = 16;
// The reel name of each camera bit, exactly as the camera-name list holds it
// (an emptied name stays empty).
using ReelNames = std::array<QString, kCameraCount>;

// What the title line carries besides the product text.
struct EdlTitle {
    QString project; // the project name field
    QString date;    // the long date of the moment the EDL is made
    QString time;    // the long time of that moment
};

// The lines of the EDL of a capture list, for the generated EDL list and the
// EDL file: the title line, "FCM: EBU", then one event line for each span of
// rows in which a camera's bit is set, written on the row where the bit
// clears, each followed by "* " and its collected comments when there are any.
// Events are numbered as they end, by camera bit among those ending on one
// row; a span still open after the last row is not written. Timecodes are
// copied as the rows hold them.
QStringList edlLines(const CaptureRows& rows, const ReelNames& reels, const EdlTitle& title);

} // namespace kestrane::capture
