#include "controls/FilledShape.h"

namespace kestrane {

FilledShape::FilledShape(QWidget* parent) : QWidget(parent) {}

// Each change repaints once; setting the value a shape already has costs nothing.

void FilledShape::setFillColor(const QColor& color) {
    if (color != fill_) {
        fill_ = color;
        update();
    }
}

void FilledShape::setBorderColor(const QColor& color) {
    if (color != border_) {
        border_ = color;
        update();
    }
}

void FilledShape::setBorderWidth(int width) {
    if (width != borderWidth_) {
        borderWidth_ = width;
        update();
    }
}

} // namespace kestrane
