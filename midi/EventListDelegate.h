#pragma once

#include <QCache>
#include <QFont>
#include <QPixmap>
#include <QSize>
#include <QStyledItemDelegate>

namespace kestrane {

// Paints an event list's lines as the standard delegate does, keeping the
// pictures of the lines it painted last. A running MIDI clock fills the list
// with the same few lines, and each batch moves all of them, so every repaint
// would lay out and shape the same texts again; a line painted in the same
// state again is copied instead. Drawn over the list's plain background, the
// copy is the same, pixel for pixel; over any other background the lines are
// painted as usual.
class EventListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int cachedLines = 16;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // Everything the picture of a line depends on.
    struct Look {
        QString text;
        QSize size;
        int state;
        int features;
        int alignment;
        int elide;
        qint64 palette;
        QFont font;
        qreal ratio;
        const void* style;
        friend bool operator==(const Look&, const Look&) = default;
    };

private:
    mutable QCache<Look, QPixmap> lines_{cachedLines};
    // Lines painted once: a line seen once may never come again (the unit's
    // reports all differ), so only the second time is its picture kept.
    mutable QCache<Look, bool> seen_{cachedLines};
};

size_t qHash(const EventListDelegate::Look& look, size_t seed = 0);

} // namespace kestrane
