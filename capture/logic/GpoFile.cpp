#include "capture/logic/GpoFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <utility>

#include "capture/logic/CaptureListModel.h"
#include "capture/logic/LineWriter.h"

namespace kestrane::capture {

namespace {

// Cuts the bytes read so far into lines; a line may span reads.
class LineSplitter {
public:
    explicit LineSplitter(CaptureRows& rows) : rows_(rows) {}

    void feed(const char* data, qsizetype size) {
        qsizetype start = 0;
        for (qsizetype i = 0; i < size; ++i) {
            const char c = data[i];
            if (c != '\n' && c != '\r')
                continue;
            if (c == '\n' && afterCr_ && i == 0 && partial_.isEmpty()) {
                // The line feed of a CR LF split between two reads.
                afterCr_ = false;
                start = 1;
                continue;
            }
            partial_.append(data + start, i - start);
            emitLine();
            afterCr_ = c == '\r';
            if (afterCr_ && i + 1 < size && data[i + 1] == '\n')
                ++i, afterCr_ = false;
            start = i + 1;
        }
        if (start < size) {
            partial_.append(data + start, size - start);
            afterCr_ = false;
        }
    }

    // A last line without an ending is a line too.
    void finish() {
        if (!partial_.isEmpty())
            emitLine();
    }

private:
    void emitLine() {
        QByteArrayView bytes(partial_);
        if (first_ && bytes.startsWith("\xEF\xBB\xBF"))
            bytes = bytes.sliced(3);
        first_ = false;
        rows_.appendLine(QString::fromUtf8(bytes));
        partial_.resize(0);
    }

    CaptureRows& rows_;
    QByteArray partial_;
    bool afterCr_ = false;
    bool first_ = true;
};

} // namespace

FileResult savegpoFile(const QString& path, const CaptureRows& rows) {
    return detail::writeLines(path, rows.size(), [&](int i) { return rows.line(i); });
}

GpoRead readgpoFile(const QString& path) {
    // Said the same whether the size is known before reading or found while reading.
    const QString tooLarge = QStringLiteral("File too large");
    GpoRead read;
    // Opening a pipe with no writer would block; the type is known without opening.
    const QFileInfo info(path);
    if (!info.isFile()) {
        read.result = {false, QStringLiteral("Not a regular file")};
        return read;
    }
    if (info.size() > kMaxGpoFileBytes) {
        read.result = {false, tooLarge};
        return read;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.result = {false, file.errorString()};
        return read;
    }
    LineSplitter lines(read.rows);
    QByteArray buffer(1 << 18, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 got = file.read(buffer.data(), buffer.size());
        if (got < 0) {
            read.result = {false, file.errorString()};
            read.rows.clear();
            return read;
        }
        if (got == 0)
            break;
        // A file that grows while it is read is held to the same bound.
        total += got;
        if (total > kMaxGpoFileBytes) {
            read.result = {false, tooLarge};
            read.rows.clear();
            return read;
        }
        lines.feed(buffer.constData(), got);
    }
    lines.finish();
    read.result = {true, {}};
    return read;
}

FileResult loadgpoFile(const QString& path, CaptureListModel& list) {
    GpoRead read = readgpoFile(path);
    if (!read.result)
        return read.result;
    list.clear();
    list.appendRows(std::move(read.rows));
    return read.result;
}

} // namespace kestrane::capture
