/*
 * Builds each document type once, on its first call, and returns a reference to that same object
 * every time, so the reference stays usable while the program runs.
 */
#include "core/FileTypes1.h"

namespace FileTypes1 {

QString FileType::filterText() const {
    return name + QStringLiteral(" (*") + extension + u')';
}

const FileType& GPO() {
    static const FileType type{QStringLiteral("GPO"), QStringLiteral(".gpo"),
                               QStringLiteral("TEXT"), QStringLiteral("????")};
    return type;
}

const FileType& EDL() {
    static const FileType type{QStringLiteral("EDL"), QStringLiteral(".edl"),
                               QStringLiteral("TEXT"), QStringLiteral("????")};
    return type;
}

} // namespace FileTypes1
