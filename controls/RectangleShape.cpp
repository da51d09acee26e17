#include "controls/RectangleShape.h"

#include "core/ErrorGuard.h"

#include <QPainter>

namespace kestrane {

RectangleShape::RectangleShape(QWidget* parent) : FilledShape(parent) {}

void RectangleShape::paintEvent(QPaintEvent*) {
    guard([&] {
        QPainter p(this);
        p.fillRect(rect(), fillColor());
        const int b = borderWidth();
        if (b <= 0)
            return;
        // The border lies inside the rectangle, so its outer pixels are the
        // rectangle's own edges.
        const QColor border = borderColor();
        p.fillRect(0, 0, width(), b, border);
        p.fillRect(0, height() - b, width(), b, border);
        p.fillRect(0, 0, b, height(), border);
        p.fillRect(width() - b, 0, b, height(), border);
    });
}

} // namespace kestrane
