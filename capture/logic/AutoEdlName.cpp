/*
 * Puts together the path of an EDL file from folder, project and time.
 */
#include "capture/logic/AutoEdlName.h"

#include <QDate>
#include <QTime>

namespace kestrane::capture {

QString autoEdlName(const QString& fpath, const QString& project, const QDateTime& when) {
    const QDate date = when.date();
    const QTime time = when.time();
    // The args fill only the literal, so "%1" in a project name stays.
    return fpath + project +
           QStringLiteral("_%1_%2_%3_%4_%5.EDL")
               .arg(date.year() - 2000)
               .arg(date.month())
               .arg(date.day())
               .arg(time.hour())
               .arg(time.minute());
}

} // namespace kestrane::capture
