#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace kestrane {

// The edges of the window whose distance a control keeps when the window is
// resized. Two opposite edges stretch the control; neither of them keeps its
// position in that direction.
enum Anchor : unsigned {
    AnchorNone = 0,
    AnchorLeft = 1,
    AnchorTop = 2,
    AnchorRight = 4,
    AnchorBottom = 8,
};

// Where a control laid out at `design` in an area of `designArea` belongs once
// the area is `area`. A size never goes below zero.
QRect anchoredRect(const QRect& design, unsigned anchors, const QSize& designArea,
                   const QSize& area);

// Keeps the anchored controls of one area in place while the area is resized.
// Every placement is worked out from the design rectangle, so shrinking the
// area to nothing and growing it back restores the layout exactly.
class AnchorKeeper : public QObject {
public:
    AnchorKeeper(QWidget* area, QSize designArea);

    // Puts the control at its design rectangle. A control anchored to neither
    // the right nor the bottom edge never moves, so it is not followed and code
    // may change its geometry freely.
    void place(QWidget* control, const QRect& design, unsigned anchors);

    QSize designArea() const { return designArea_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QPointer<QWidget> control;
        QRect design;
        unsigned anchors;
    };

    void follow(const QSize& area);

    QWidget* area_;
    QSize designArea_;
    std::vector<Entry> entries_;
};

} // namespace kestrane
