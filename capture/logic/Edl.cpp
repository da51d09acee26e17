#include "capture/logic/Edl.h"

#include "capture/logic/CameraBits.h"

#include <algorithm>

namespace kestrane::capture {

namespace {

// The fields of the records keep their buffers through a build, so copying a
// cell into one allocates only when the cell is longer than anything before.
void assign(QString& field, QStringView text) {
    field.resize(0);
    field += text;
}

QString eventLine(int n, const QString& reel, const edld& e) {
    // Four digits with leading zeros; from 10000 on the number as it is.
    char16_t digits[12];
    int count = 0;
    for (int v = n; v > 0 || count < 4; v /= 10)
        digits[count++] = static_cast<char16_t>(u'0' + v % 10);
    const QStringView kind = u" AA/V      C        ";
    const QStringView parts[] = {reel, kind, e.rdrin, e.rdrout, e.genin, e.genout};

    // One allocation of the final size, filled in place: an EDL of a long
    // day has a million of these lines.
    qsizetype size = count + 1 + 4;
    for (QStringView part : parts)
        size += part.size();
    QString line(size, Qt::Uninitialized);
    QChar* out = line.data();
    while (count > 0)
        *out++ = QChar(digits[--count]);
    *out++ = u' ';
    for (int i = 0; i < 6; ++i) {
        out = std::copy(parts[i].begin(), parts[i].end(), out);
        if (i >= 2)
            *out++ = u' ';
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
                    assign(e.rdrin, reader);
                    assign(e.genin, tod);
                }
                e.comment += u' ';
                e.comment += comment;
            } else if (e.inflag) {
                assign(e.rdrout, reader);
                assign(e.genout, tod);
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
    // The list grew by doubling; a long EDL gives the slack back.
    lines.squeeze();
    return lines;
}

} // namespace kestrane::capture
