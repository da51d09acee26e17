/*
 * Stores the lines in a deque and announces each change through Qt's begin and end calls, which
 * must bracket the change to lines_ so that listeners such as EventListRows stay in step. An
 * insertion is fully announced before any removal that enforces the cap begins.
 */
#include "midi/EventListModel.h"

#include <string>

#include "core/OutOfBounds.h"

namespace kestrane {

EventListModel::EventListModel(const QString& heading, QObject* parent)
    : QAbstractListModel(parent), heading_(heading) {}

int EventListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant EventListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.column() != 0 || index.row() < 0 || index.row() >= count())
        return {};
    if (role == Qt::DisplayRole)
        return lines_[static_cast<std::size_t>(index.row())];
    return {};
}

QVariant EventListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return heading_;
    return {};
}

Qt::ItemFlags EventListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void EventListModel::insertTop(const QString& line) {
    beginInsertRows(QModelIndex(), 0, 0);
    lines_.push_front(line);
    endInsertRows();
    // The 10001st line triggers the cut: rows 9000 to 10000 go, 9000 lines stay, and the next cut
    // is 1001 insertions away.
    if (count() > maxLines)
        trim();
}

void EventListModel::append(const QString& line) {
    beginInsertRows(QModelIndex(), count(), count());
    lines_.push_back(line);
    endInsertRows();
    // Cutting at the bottom here would take the new line itself.
    if (count() > maxLines) {
        // With 10001 lines this removes row 9999, and the new line moves up from row 10000 into
        // its place.
        beginRemoveRows(QModelIndex(), count() - 2, count() - 2);
        lines_.erase(lines_.end() - 2);
        endRemoveRows();
    }
}

void EventListModel::trim() {
    // Needs more than keptAfterTrim lines, which the check in insertTop ensures; otherwise the
    // range would be empty or reversed.
    beginRemoveRows(QModelIndex(), keptAfterTrim, count() - 1);
    lines_.resize(keptAfterTrim);
    endRemoveRows();
}

void EventListModel::clear() {
    if (lines_.empty())
        return;
    beginResetModel();
    lines_.clear();
    // A deque keeps its blocks after clear(); an emptied list should give them back.
    lines_.shrink_to_fit();
    endResetModel();
}

// Unlike data(), which answers a bad row with an empty QVariant, this throws.
QString EventListModel::line(int row) const {
    if (row < 0 || row >= count())
        throw OutOfBounds("event list row " + std::to_string(row) + " of " +
                          std::to_string(count()));
    return lines_[static_cast<std::size_t>(row)];
}

} // namespace kestrane
