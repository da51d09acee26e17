#pragma once

#include <QAbstractListModel>
#include <QElapsedTimer>
#include <QTimer>

namespace kestrane {

class EventListModel;

// What an event list's view shows: the lines of its EventListModel, in the
// same order, with new lines handed to the view in batches. Every insertion
// at the top moves every line the view shows, which it then paints again, so
// a MIDI clock (48 lines a second) would keep the window painting; a line that
// comes after a quiet spell shows at once, lines that follow it within
// refreshMs show together when that time is up. The model itself takes each
// line at once: the window's logic never waits for the view. Removals and
// resets pass through at once, after any waiting lines, so rows are never lost
// or reordered.
class EventListRows : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int refreshMs = 250;

    explicit EventListRows(EventListModel* lines, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Hands the waiting lines to the view now.
    void flush();
    // Lines in the model that the view has not been given yet.
    int waiting() const;

private:
    void linesInserted(const QModelIndex& parent, int first, int last);
    void linesAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void linesRemoved();
    void linesAboutToBeReset();
    void linesReset();

    EventListModel* lines_;
    // Rows the view knows of: the oldest `shown_` lines of the model.
    int shown_ = 0;
    QTimer timer_;
    QElapsedTimer sinceFlush_;
};

} // namespace kestrane
