/*
 * Moves and stretches controls when their area is resized. place records a control with its design
 * rectangle, the event filter on the area catches the resize, and follow recomputes the recorded
 * controls through anchoredRect, which handles each direction as one Span.
 */
#include "controls/Anchors.h"

#include "core/ErrorGuard.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace kestrane {

namespace {

// One direction: position and length of a control against the two edges.
struct Span {
    int pos;
    int len;
};

// grow is how much larger the area is than its design, negative when smaller. With pos 10, len 100
// and grow 30, both edges give 10 and 130, the far edge alone 40 and 100, and otherwise 10 and 100
// stay.
Span anchoredSpan(Span design, bool nearEdge, bool farEdge, int grow) {
    if (nearEdge && farEdge)
        return {design.pos, std::max(0, design.len + grow)};
    if (farEdge)
        return {design.pos + grow, design.len};
    return design;
}

} // namespace

QRect anchoredRect(const QRect& design, unsigned anchors, const QSize& designArea,
                   const QSize& area) {
    const Span x = anchoredSpan({design.x(), design.width()}, anchors & AnchorLeft,
                                anchors & AnchorRight, area.width() - designArea.width());
    const Span y = anchoredSpan({design.y(), design.height()}, anchors & AnchorTop,
                                anchors & AnchorBottom, area.height() - designArea.height());
    return QRect(x.pos, y.pos, x.len, y.len);
}

AnchorKeeper::AnchorKeeper(QWidget* area, QSize designArea)
    : QObject(area), area_(area), designArea_(designArea) {
    area_->installEventFilter(this);
}

void AnchorKeeper::place(QWidget* control, const QRect& design, unsigned anchors) {
    control->setGeometry(design);
    if (anchors & (AnchorRight | AnchorBottom)) {
        entries_.push_back({control, design, anchors});
        // The area may already have its final size when a control is added late.
        if (area_->testAttribute(Qt::WA_Resized) || area_->isVisible())
            control->setGeometry(anchoredRect(design, anchors, designArea_, area_->size()));
    }
}

bool AnchorKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_ && event->type() == QEvent::Resize)
        guard([&] { follow(area_->size()); });
    // The resize is only watched, so the area still handles it itself.
    return false;
}

void AnchorKeeper::follow(const QSize& area) {
    for (const Entry& e : entries_) {
        // The QPointer turns null when its control is destroyed; the entry stays and is passed
        // over.
        if (e.control)
            e.control->setGeometry(anchoredRect(e.design, e.anchors, designArea_, area));
    }
}

} // namespace kestrane
