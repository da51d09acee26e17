#include "capture/logic/Edl.h"

#include "capture/logic/CameraBits.h"

namespace kestrane::capture {

namespace {

QString eventLine(int n, const QString& reel, const edld& e) {
    // Four digits with leading zeros; from 10000 on the number as it is.
    const QString number = QString::number(n).rightJustified(4, u'0');
    const QStringView kind = u" AA/V      C        ";
    QString line;
    line.reserve(number.size() + 1 + reel.size() + kind.size() + e.rdrin.size() + e.rdrout.size() +
                 e.genin.size() + e.genout.size() + 4);
    line += number;
    line += u' ';
    line += reel;
    line += kind;
    for (const QString* tc : {&e.rdrin, &e.rdrout, &e.genin, &e.genout}) {
        line += *tc;
        line += u' ';
    }
    return line;
}

} // namespace

QStringList edlLines(const CaptureRows& rows, const ReelNames& reels, const EdlTitle& title) {
    QStringList lines;
    lines << QStringLiteral("TITLE:   QX Kestrane ") + title.project + u' ' + title.date + u' ' +
                 title.time;
    lines << QStringLiteral("FCM: EBU");

    std::array<edld, kCameraCount> cameras;
    int n = 1;
    for (int i = 0; i < rows.size(); ++i) {
        const int m = cameraBits(rows.cellView(i, CaptureRows::kCamera));
        const QStringView reader = rows.cellView(i, CaptureRows::kReader);
        const QStringView tod = rows.cellView(i, CaptureRows::kTimeOfDay);
        const QStringView comment = rows.cellView(i, CaptureRows::kComment);
        for (int j = 0; j < kCameraCount; ++j) {
            edld& e = cameras[static_cast<std::size_t>(j)];
            if (m & (1 << j)) {
                if (!e.inflag) {
                    e.inflag = true;
                    e.rdrin = reader.toString();
                    e.genin = tod.toString();
                }
                e.comment += u' ';
                e.comment += comment;
            } else if (e.inflag) {
                e.rdrout = reader.toString();
                e.genout = tod.toString();
                e.comment += u' ';
                e.comment += comment;
                lines << eventLine(n, reels[static_cast<std::size_t>(j)], e);
                // Only the ends are trimmed: empty comments between others leave their blanks.
                const QStringView collected = QStringView(e.comment).trimmed();
                if (!collected.isEmpty())
                    lines << QStringLiteral("* ") + collected.toString();
                ++n;
                e.inflag = false;
                e.comment.resize(0);
            }
        }
    }
    return lines;
}

} // namespace kestrane::capture
