#include "midi/EventListRows.h"

#include "core/ErrorGuard.h"
#include "midi/EventListModel.h"

namespace kestrane {

EventListRows::EventListRows(EventListModel* lines, QObject* parent)
    : QAbstractListModel(parent), lines_(lines), shown_(lines->count()) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { guard([this] { flush(); }); });
    connect(lines_, &QAbstractItemModel::rowsInserted, this, &EventListRows::linesInserted);
    connect(lines_, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &EventListRows::linesAboutToBeRemoved);
    connect(lines_, &QAbstractItemModel::rowsRemoved, this, &EventListRows::linesRemoved);
    connect(lines_, &QAbstractItemModel::modelAboutToBeReset, this,
            &EventListRows::linesAboutToBeReset);
    connect(lines_, &QAbstractItemModel::modelReset, this, &EventListRows::linesReset);
}

int EventListRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shown_;
}

int EventListRows::waiting() const {
    return lines_->count() - shown_;
}

// The waiting lines are the newest, at the model's top, so the view's row r is
// the model's row r + waiting().
QVariant EventListRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.column() != 0 || index.row() < 0 || index.row() >= shown_)
        return {};
    return lines_->data(lines_->index(index.row() + waiting()), role);
}

QVariant EventListRows::headerData(int section, Qt::Orientation orientation, int role) const {
    return lines_->headerData(section, orientation, role);
}

// Asked for every row at each layout: answered without a look at the lines.
Qt::ItemFlags EventListRows::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void EventListRows::flush() {
    timer_.stop();
    sinceFlush_.start();
    const int n = waiting();
    if (n <= 0)
        return;
    beginInsertRows(QModelIndex(), 0, n - 1);
    shown_ += n;
    endInsertRows();
}

void EventListRows::linesInserted(const QModelIndex&, int, int) {
    if (timer_.isActive())
        return;
    const qint64 since = sinceFlush_.isValid() ? sinceFlush_.elapsed() : refreshMs;
    if (since >= refreshMs)
        flush();
    else
        timer_.start(static_cast<int>(refreshMs - since));
}

// The model trims its oldest lines; the waiting ones go to the view first, so
// the rows removed are the same rows here.
void EventListRows::linesAboutToBeRemoved(const QModelIndex&, int first, int last) {
    flush();
    beginRemoveRows(QModelIndex(), first, last);
}

void EventListRows::linesRemoved() {
    shown_ = lines_->count();
    endRemoveRows();
}

void EventListRows::linesAboutToBeReset() {
    timer_.stop();
    beginResetModel();
}

void EventListRows::linesReset() {
    shown_ = lines_->count();
    endResetModel();
}

} // namespace kestrane
