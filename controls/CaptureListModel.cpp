/*
 * Serves the capture list to Qt views from one string per row plus the offsets of the four commas
 * that separate its five cells. appendLine rebuilds incoming text into exactly five cells, and
 * setCell replaces one cell and shifts the offsets behind it, so cells are found by offset and not
 * by searching for commas. Each change is announced to the attached views by the model signals
 * around it.
 */
#include "controls/CaptureListModel.h"

#include "core/OutOfBounds.h"
#include "core/qxsr.h"

#include <string>

namespace {

const std::array<QString, CaptureListModel::kColumns> kHeadings = {
    QStringLiteral("Item"), QStringLiteral("Camera"), QStringLiteral("Reader"),
    QStringLiteral("Time of Day"), QStringLiteral("Comment")};

} // namespace

CaptureListModel::CaptureListModel(QObject* parent) : QAbstractTableModel(parent) {}

int CaptureListModel::rowCount(const QModelIndex& parent) const {
    // A table has no child rows, so a valid parent must report none.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CaptureListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant CaptureListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // The edit role gets the same text, so an editor opens on the current content.
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return cell(index.row(), index.column());
}

bool CaptureListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    setCell(index.row(), index.column(), value.toString());
    return true;
}

Qt::ItemFlags CaptureListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Views offer only the comment for editing, while setData itself accepts a valid index in any
    // column.
    if (index.isValid() && index.column() == kCommentColumn)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant CaptureListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < kColumns)
        return kHeadings[static_cast<std::size_t>(section)];
    return {};
}

int CaptureListModel::appendLine(const QString& line) {
    // Fields past the fifth have no cell; they are dropped unread.
    std::array<QString, kColumns> fields;
    QString rest = line;
    for (int k = 0; k < kColumns && !rest.isEmpty(); ++k)
        fields[static_cast<std::size_t>(k)] = qxsr::splitcomma(rest);

    // Missing fields stay empty but still get their commas: the fields 7 and 1 alone give the line
    // "7,1,,," with commas at 1, 3, 4 and 5.
    Row r;
    // Starts with the four commas, so the reserve covers the finished line in one allocation.
    qsizetype length = kColumns - 1;
    for (const QString& f : fields)
        length += f.size();
    r.line.reserve(length);
    for (int k = 0; k < kColumns; ++k) {
        if (k > 0) {
            r.commas[static_cast<std::size_t>(k - 1)] = static_cast<std::uint32_t>(r.line.size());
            r.line.append(u',');
        }
        r.line.append(fields[static_cast<std::size_t>(k)]);
    }
    return append(std::move(r));
}

int CaptureListModel::appendEmpty() {
    Row r;
    r.line = QStringLiteral(",,,,");
    r.commas = {0, 1, 2, 3};
    return append(std::move(r));
}

int CaptureListModel::append(Row row) {
    const int index = static_cast<int>(rows_.size());
    // Views must hear of the insertion before the vector grows; the new row's index is the old row
    // count.
    beginInsertRows({}, index, index);
    rows_.push_back(std::move(row));
    endInsertRows();
    return index;
}

QString CaptureListModel::line(int row) const {
    return at(row).line;
}

QString CaptureListModel::cell(int row, int column) const {
    const Row& r = at(row);
    checkColumn(column);
    const qsizetype start = cellStart(r, column);
    return r.line.mid(start, cellEnd(r, column) - start);
}

void CaptureListModel::setCell(int row, int column, const QString& text) {
    // Called for its range check alone, which throws before anything is changed.
    at(row);
    checkColumn(column);
    Row& r = rows_[static_cast<std::size_t>(row)];
    const qsizetype start = cellStart(r, column);
    const qsizetype end = cellEnd(r, column);
    const qsizetype delta = text.size() - (end - start);
    r.line.replace(start, end - start, text);
    // Moves the comma that ends this cell and those after it: "ab" replaced by "abcde" gives a
    // delta of 3, a shorter text a negative one. The last cell has no comma after it, so nothing
    // moves. Commas within the new text get no offset and remain part of the cell.
    for (int k = column; k < kColumns - 1; ++k)
        r.commas[static_cast<std::size_t>(k)] =
            static_cast<std::uint32_t>(r.commas[static_cast<std::size_t>(k)] + delta);
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}

void CaptureListModel::clear() {
    beginResetModel();
    rows_.clear();
    // Clearing alone would keep the vector's capacity; this asks for the memory back.
    rows_.shrink_to_fit();
    endResetModel();
}

const CaptureListModel::Row& CaptureListModel::at(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size())
        throw kestrane::OutOfBounds("capture list row " + std::to_string(row) + " of " +
                                    std::to_string(rows_.size()));
    return rows_[static_cast<std::size_t>(row)];
}

void CaptureListModel::checkColumn(int column) {
    if (column < 0 || column >= kColumns)
        throw kestrane::OutOfBounds("capture list column " + std::to_string(column));
}

qsizetype CaptureListModel::cellStart(const Row& r, int column) {
    // A cell starts one past the comma before it: in "7,1,,," column 1 starts at 2 and ends at 3,
    // the offset of its closing comma.
    return column == 0 ? 0 : r.commas[static_cast<std::size_t>(column - 1)] + 1;
}

qsizetype CaptureListModel::cellEnd(const Row& r, int column) {
    return column == kColumns - 1 ? r.line.size() : r.commas[static_cast<std::size_t>(column)];
}
