/*
 * Paints the LED from the fill and border that FilledShape holds; Setlit changes the fill, to
 * white when unlit.
 */
#include "controls/qxled.h"

#include "core/ErrorGuard.h"

#include <QPainter>

qxled::qxled(QWidget* parent) : FilledShape(parent) {}

void qxled::Setlit(bool flag) {
    setFillColor(flag ? litcolor : QColor(Qt::white));
}

void qxled::paintEvent(QPaintEvent*) {
    kestrane::guard([&] {
        QPainter g(this);
        g.setRenderHint(QPainter::Antialiasing);
        g.setBrush(fillColor());
        const int b = borderWidth();
        if (b > 0)
            g.setPen(QPen(borderColor(), b));
        else
            g.setPen(Qt::NoPen);
        // A pen straddles its path: b = 3 takes 1.5 per side to stay inside.
        const qreal inset = b / 2.0;
        g.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    });
}
