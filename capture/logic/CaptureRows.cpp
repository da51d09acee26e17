/*
 * Stores each row as one comma-joined string plus the positions of its four separating commas, and
 * finds cells by those positions instead of searching the text. Appending builds both together,
 * and setCell moves the positions along with the text. Reads and edits check row and column first,
 * so the position arithmetic works only on valid indexes.
 */
#include "capture/logic/CaptureRows.h"

#include <string>
#include <utility>

#include "core/OutOfBounds.h"
#include "core/qxsr.h"

void CaptureRows::reserve(int rows) {
    // A negative count would turn into a huge size in the cast.
    if (rows > 0)
        rows_.reserve(static_cast<std::size_t>(rows));
}

int CaptureRows::appendLine(const QString& line) {
    // Fields past the fifth have no cell; they are dropped unread.
    std::array<QString, kColumns> fields;
    QString rest = line;
    // Stops early on a short line, leaving the remaining fields empty.
    for (int k = 0; k < kColumns && !rest.isEmpty(); ++k)
        fields[static_cast<std::size_t>(k)] = qxsr::splitcomma(rest);

    Row r;
    qsizetype length = kColumns - 1;
    for (const QString& f : fields)
        length += f.size();
    r.line.reserve(length);
    for (int k = 0; k < kColumns; ++k) {
        if (k > 0) {
            // Noted before the comma is added, so it is the comma's own index: "a,b" becomes
            // "a,b,,," with commas at 1, 3, 4 and 5.
            r.commas[static_cast<std::size_t>(k - 1)] = static_cast<std::uint32_t>(r.line.size());
            r.line.append(u',');
        }
        r.line.append(fields[static_cast<std::size_t>(k)]);
    }
    return append(std::move(r));
}

int CaptureRows::appendEmpty() {
    Row r;
    r.line = QStringLiteral(",,,,");
    r.commas = {0, 1, 2, 3};
    return append(std::move(r));
}

void CaptureRows::appendRows(CaptureRows&& more) {
    if (rows_.empty()) {
        rows_.swap(more.rows_);
    } else {
        rows_.insert(rows_.end(), std::make_move_iterator(more.rows_.begin()),
                     std::make_move_iterator(more.rows_.end()));
    }
    // After an insert, more still holds its moved-from rows; they are removed here.
    more.clear();
}

void CaptureRows::clear() {
    rows_.clear();
    rows_.shrink_to_fit();
}

int CaptureRows::append(Row row) {
    rows_.push_back(std::move(row));
    return static_cast<int>(rows_.size()) - 1;
}

QString CaptureRows::line(int row) const {
    return at(row).line;
}

QString CaptureRows::cell(int row, int column) const {
    return cellView(row, column).toString();
}

QStringView CaptureRows::cellView(int row, int column) const {
    const Row& r = at(row);
    checkColumn(column);
    const qsizetype start = cellStart(r, column);
    // The view points into the row's own string.
    return QStringView(r.line).sliced(start, cellEnd(r, column) - start);
}

void CaptureRows::setCell(int row, int column, const QString& text) {
    // Called for its range check; both checks come before anything is changed.
    at(row);
    checkColumn(column);
    Row& r = rows_[static_cast<std::size_t>(row)];
    const qsizetype start = cellStart(r, column);
    const qsizetype end = cellEnd(r, column);
    const qsizetype delta = text.size() - (end - start);
    r.line.replace(start, end - start, text);
    // Commas before the cell stay put, those after it move by delta. Setting column 1 of "a,b,,,"
    // to "xyz" gives delta 2 and commas 1, 5, 6, 7. The last column moves none.
    for (int k = column; k < kColumns - 1; ++k)
        r.commas[static_cast<std::size_t>(k)] =
            static_cast<std::uint32_t>(r.commas[static_cast<std::size_t>(k)] + delta);
}

const CaptureRows::Row& CaptureRows::at(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size())
        throw kestrane::OutOfBounds("capture list row " + std::to_string(row) + " of " +
                                    std::to_string(rows_.size()));
    return rows_[static_cast<std::size_t>(row)];
}

void CaptureRows::checkColumn(int column) {
    if (column < 0 || column >= kColumns)
        throw kestrane::OutOfBounds("capture list column " + std::to_string(column));
}

qsizetype CaptureRows::cellStart(const Row& r, int column) {
    return column == 0 ? 0 : r.commas[static_cast<std::size_t>(column - 1)] + 1;
}

qsizetype CaptureRows::cellEnd(const Row& r, int column) {
    return column == kColumns - 1 ? r.line.size() : r.commas[static_cast<std::size_t>(column)];
}
