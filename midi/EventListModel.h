#pragma once

#include <deque>

#include <QAbstractListModel>
#include <QString>

namespace kestrane {

// The lines of one MIDI event list, newest first. A MIDI clock left running all
// night must not grow the list without end, so the oldest lines are dropped:
// once the list holds more than maxLines, it is cut back to keptAfterTrim in one
// removal, which keeps trims (and the view's relayouts they cause) rare.
class EventListModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int maxLines = 10000;
    static constexpr int keptAfterTrim = 9000;

    explicit EventListModel(const QString& heading, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The new line becomes row 0.
    void insertTop(const QString& line);
    // The new line becomes the last row. The bottom is where a trim cuts, so
    // appended lines go with the oldest ones.
    void append(const QString& line);
    void clear();

    // The text of a row; throws OutOfBounds for a row outside the list.
    QString line(int row) const;
    int count() const { return static_cast<int>(lines_.size()); }

private:
    void trim();

    QString heading_;
    std::deque<QString> lines_;
};

} // namespace kestrane
