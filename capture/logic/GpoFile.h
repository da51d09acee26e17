#pragma once

#include <QString>

#include "capture/logic/CaptureRows.h"
#include "capture/logic/FileResult.h"

class CaptureListModel;

namespace kestrane::capture {

// A GPO file holds the capture list as text: one capture line per row, in
// list order, each followed by a line feed, UTF-8, nothing else.

// Writes the capture lines of the rows into path, replacing any file there
// only once the new one is complete (as saveLines). savegpo shows
// "Cannot create file" when this fails.
FileResult savegpoFile(const QString& path, const CaptureRows& rows);

// What reading a GPO file gave: on success one row per line.
struct GpoRead {
    FileResult result;
    CaptureRows rows;
};

// The largest GPO file read. A day of a report every frame is about 100 MB;
// anything far larger is not a capture list, and reading it would hold the
// window for minutes and take memory without end.
inline constexpr qint64 kMaxGpoFileBytes = qint64(1) << 30;

// Reads path line by line into rows by the capture line rules (CaptureRows::appendLine).
// A line ends at a line feed, a carriage return, or both; every line, an empty one
// too, gives a row, and a last line without an ending counts. Anything but a
// regular file (a pipe, a device, a socket, a folder) and a file larger than
// kMaxGpoFileBytes is refused before a byte is read, so the call never waits
// for a writer and never reads without end.
GpoRead readgpoFile(const QString& path);

// loadgpo's work: reads path and, only when the whole file was read, replaces
// the rows of list with its rows in one insertion. When the file cannot be
// opened or read the list keeps every row it had.
FileResult loadgpoFile(const QString& path, CaptureListModel& list);

} // namespace kestrane::capture
