// A capture line comes from a GPO file that may have been edited by hand: any
// line must give a row of five comma-free cells that join back into the row's
// line, and editing a cell must leave the others as they were.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QString>
#include <QStringList>

#include "capture/logic/CaptureListModel.h"
#include "core/OutOfBounds.h"

namespace {

void require(bool ok) {
    if (!ok)
        std::abort();
}

QStringList cells(const CaptureListModel& model, int row) {
    QStringList out;
    for (int c = 0; c < CaptureListModel::kColumns; ++c)
        out << model.cell(row, c);
    return out;
}

bool refused(const CaptureListModel& model, int row, int column) {
    try {
        model.cell(row, column);
    } catch (const kestrane::OutOfBounds&) {
        return true;
    }
    return false;
}

} // namespace

// Input: the lines of a file (one row each); the last byte also picks the
// column the last row's edit goes to, and the edit's text is the first line.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = text.split(u'\n');
    CaptureListModel model;
    for (const QString& line : lines) {
        const int row = model.appendLine(line);
        require(row == model.rowCount() - 1);
        const QStringList got = cells(model, row);
        for (const QString& cell : got)
            require(!cell.contains(u','));
        require(got.join(u',') == model.line(row));
    }
    require(model.rowCount() == lines.size());

    const int row = model.rowCount() - 1;
    const int column = size ? data[size - 1] % CaptureListModel::kColumns : 0;
    QStringList expected = cells(model, row);
    expected[column] = lines.first();
    model.setCell(row, column, lines.first());
    require(cells(model, row) == expected);
    require(expected.join(u',') == model.line(row));

    require(refused(model, row, CaptureListModel::kColumns));
    require(refused(model, row, -1));
    require(refused(model, model.rowCount(), 0));
    return 0;
}
