#pragma once

#include <QDateTime>
#include <QString>

namespace kestrane::capture {

// The name the EDL is saved under when recording stops: fpath, the project,
// then "_" and the year minus 2000, month, day, hour and minute, each without
// leading zeros, and ".EDL". Show at 09:05 on 26 March 2018 gives
// fpath + "Show_18_3_26_9_5.EDL".
QString autoEdlName(const QString& fpath, const QString& project, const QDateTime& when);

} // namespace kestrane::capture
