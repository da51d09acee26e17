#include "controls/qxled.h"

#include "core/ErrorGuard.h"

#include <QPainter>

qxled::qxled(QWidget* parent) : QWidget(parent) {}

void qxled::setFillColor(const QColor& color) {
    fill = color;
    update();
}

void qxled::setBorderColor(const QColor& color) {
    border = color;
    update();
}

void qxled::setBorderWidth(int width) {
    borderW = width;
    update();
}

void qxled::Setlit(bool flag) {
    setFillColor(flag ? litcolor : QColor(Qt::white));
}

void qxled::paintEvent(QPaintEvent*) {
    kestrane::guard([&] {
        QPainter g(this);
        g.setRenderHint(QPainter::Antialiasing);
        g.setBrush(fill);
        if (borderW > 0)
            g.setPen(QPen(border, borderW));
        else
            g.setPen(Qt::NoPen);
        const qreal inset = borderW / 2.0;
        g.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    });
}
