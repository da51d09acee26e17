#pragma once

#include <QString>
#include <QTableView>

#include "midi/EventListModel.h"
#include "midi/EventListRows.h"

namespace kestrane {

// A one-column list box with a heading, over its own capped line model; the
// view is handed new lines in batches (EventListRows). A table with rows of
// one fixed height, because a tree view lays out every row again when a line
// goes in at the top, and a list this long takes a MIDI clock's lines all day.
// The rows are as tall as a tree view's uniform rows in the same font.
class EventList : public QTableView {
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

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitRowHeight();

    EventListModel* model_;
    EventListRows* rows_;
};

} // namespace kestrane
