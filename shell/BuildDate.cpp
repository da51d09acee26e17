/*
 * Parses the build's ISO date text; text that does not parse gives an invalid QDateTime.
 */
#include "shell/App.h"

QDateTime App::BuildDate() const {
    return QDateTime::fromString(QStringLiteral(KESTRANE_BUILD_DATE), Qt::ISODate);
}
