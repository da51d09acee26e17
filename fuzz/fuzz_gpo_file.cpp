// GPO files are outside input: any line must give a row of five cells whose
// capture line is those cells joined by commas, and the file reader must cut
// any bytes into rows the same way, never a fault or a read past a text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "capture/logic/CaptureRows.h"
#include "capture/logic/GpoFile.h"

namespace {

void require(bool ok) {
    if (!ok)
        std::abort();
}

void checkRows(const CaptureRows& rows) {
    for (int r = 0; r < rows.size(); ++r) {
        QString joined;
        for (int c = 0; c < CaptureRows::kColumns; ++c) {
            if (c > 0)
                joined += u',';
            joined += rows.cell(r, c);
            require(rows.cellView(r, c) == rows.cell(r, c));
        }
        require(joined == rows.line(r));
    }
}

} // namespace

// Input: the bytes of a GPO file. Each line also goes to putrow's reader on
// its own, and the comment of every row is rewritten once, as an edit does.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    CaptureRows rows;
    for (const QByteArray& line : bytes.split('\n'))
        rows.appendLine(QString::fromUtf8(line));
    checkRows(rows);
    for (int r = 0; r < rows.size(); ++r)
        rows.setCell(r, CaptureRows::kComment, rows.cell(r, CaptureRows::kItem) + u',');
    checkRows(rows);

    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.gpo"));
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        require(file.write(bytes) == bytes.size());
    }
    const kestrane::capture::GpoRead read = kestrane::capture::readgpoFile(path);
    require(read.result.ok);
    checkRows(read.rows);
    // Every line ending ends one row; a last line without one is a row too.
    require(read.rows.size() <= bytes.count('\n') + bytes.count('\r') + 1);
    return 0;
}
