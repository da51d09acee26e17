#pragma once

#include <QString>
#include <QStringList>

#include "capture/logic/FileResult.h"

namespace kestrane::capture {

// Writes the lines, each followed by a line feed, as UTF-8 into a new file
// that replaces path only once it is complete: after a crash or a failed write
// the old file, or none, is there, never half of the new one. An existing
// file is replaced without asking. Used for EDL files (saveedl1).
FileResult saveLines(const QString& path, const QStringList& lines);

} // namespace kestrane::capture
