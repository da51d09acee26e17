/*
 * Reads and moves a window through its geometry; the setters use moveLeft and moveTop because
 * setting just an edge of the rectangle would also change its size.
 */
#include "controls/WindowPosition.h"

#include <QWidget>

namespace kestrane {

int WidgetWindowPosition::left() const {
    return window_->geometry().left();
}

int WidgetWindowPosition::top() const {
    return window_->geometry().top();
}

void WidgetWindowPosition::setLeft(int left) {
    QRect g = window_->geometry();
    g.moveLeft(left);
    window_->setGeometry(g);
}

void WidgetWindowPosition::setTop(int top) {
    QRect g = window_->geometry();
    g.moveTop(top);
    window_->setGeometry(g);
}

} // namespace kestrane
