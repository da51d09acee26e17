/*
 * Presents the capture rows to Qt's views as a flat table and tells the views of each change. The
 * rows live in one CaptureRows member, and the methods that alter it wrap the change in the
 * matching Qt notification: insertion, data change or reset. An edit in a view arrives at setData,
 * goes on to setCell and comes back to the views as dataChanged.
 */
#include "capture/logic/CaptureListModel.h"

#include <array>
#include <utility>

namespace {

const std::array<QString, CaptureListModel::kColumns> kHeadings = {
    QStringLiteral("Item"), QStringLiteral("Camera"), QStringLiteral("Reader"),
    QStringLiteral("Time of Day"), QStringLiteral("Comment")};

} // namespace

CaptureListModel::CaptureListModel(QObject* parent) : QAbstractTableModel(parent) {}

int CaptureListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children in a table.
    return parent.isValid() ? 0 : rows_.size();
}

int CaptureListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant CaptureListModel::data(const QModelIndex& index, int role) const {
    // Indexes that are invalid or out of range give an empty value here, instead of the exception
    // CaptureRows would throw.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return rows_.cell(index.row(), index.column());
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
    // Only this flag keeps the other columns from being edited in a view; setData itself accepts
    // any column.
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
    const int index = rows_.size();
    beginInsertRows({}, index, index);
    rows_.appendLine(line);
    endInsertRows();
    return index;
}

int CaptureListModel::appendEmpty() {
    const int index = rows_.size();
    beginInsertRows({}, index, index);
    rows_.appendEmpty();
    endInsertRows();
    return index;
}

void CaptureListModel::appendRows(CaptureRows&& rows) {
    // With no rows the last index below would lie before the first, which beginInsertRows does not
    // allow.
    if (rows.empty())
        return;
    const int first = rows_.size();
    // Both ends are inclusive: 2 rows added to 3 are announced as 3 to 4. The count is read before
    // the rows are moved away.
    beginInsertRows({}, first, first + rows.size() - 1);
    rows_.appendRows(std::move(rows));
    endInsertRows();
}

QString CaptureListModel::line(int row) const {
    return rows_.line(row);
}

QString CaptureListModel::cell(int row, int column) const {
    return rows_.cell(row, column);
}

void CaptureListModel::setCell(int row, int column, const QString& text) {
    // Throws for a bad row or column, so no change is announced then.
    rows_.setCell(row, column, text);
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}

void CaptureListModel::clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}
