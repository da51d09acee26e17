#pragma once

#include <QString>
#include <QTreeView>

#include "midi/EventListModel.h"
#include "midi/EventListRows.h"

namespace kestrane {

// A one-column list box with a heading, over its own capped line model; the
// view is handed new lines in batches (EventListRows).
class EventList : public QTreeView {
    Q_OBJECT
public:
    EventList(const QString& heading, QWidget* parent = nullptr);

    void insertTop(const QString& line) { model_->insertTop(line); }
    void append(const QString& line) { model_->append(line); }
    void clear() { model_->clear(); }
    int rowCount() const { return model_->count(); }
    QString line(int row) const { return model_->line(row); }
    EventListModel* lines() const { return model_; }
    EventListRows* rows() const { return rows_; }

private:
    EventListModel* model_;
    EventListRows* rows_;
};

} // namespace kestrane
