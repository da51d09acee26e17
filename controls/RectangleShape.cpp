#include "controls/RectangleShape.h"

#include "core/ErrorGuard.h"

#include <QPainter>

namespace kestrane {

RectangleShape::RectangleShape(QWidget* parent) : QWidget(parent) {}

void RectangleShape::setFillColor(const QColor& color) {
    if (color != fill_) {
        fill_ = color;
        update();
    }
}

void RectangleShape::setBorderColor(const QColor& color) {
    if (color != border_) {
        border_ = color;
        update();
    }
}

void RectangleShape::setBorderWidth(int width) {
    if (width != borderWidth_) {
        borderWidth_ = width;
        update();
    }
}

void RectangleShape::paintEvent(QPaintEvent*) {
    guard([&] {
        QPainter p(this);
        p.fillRect(rect(), fill_);
        if (borderWidth_ <= 0)
            return;
        // The border lies inside the rectangle, so its outer pixels are the
        // rectangle's own edges.
        const int b = borderWidth_;
        p.fillRect(0, 0, width(), b, border_);
        p.fillRect(0, height() - b, width(), b, border_);
        p.fillRect(0, 0, b, height(), border_);
        p.fillRect(width() - b, 0, b, height(), border_);
    });
}

} // namespace kestrane
