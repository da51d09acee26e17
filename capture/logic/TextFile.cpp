/*
 * Hands the list to the shared line writer, which fetches each string by index and by reference,
 * without a copy.
 */
#include "capture/logic/TextFile.h"

#include "capture/logic/LineWriter.h"

namespace kestrane::capture {

FileResult saveLines(const QString& path, const QStringList& lines) {
    return detail::writeLines(path, static_cast<int>(lines.size()),
                              [&](int i) -> const QString& { return lines[i]; });
}

} // namespace kestrane::capture
