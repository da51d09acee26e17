/*
 * Draws a rounded key that doubles as a lamp and turns left-button presses and releases into
 * signals. Setters store a value and request a repaint through Invalidate; the drawing comes
 * later, when paintEvent hands redraw a painter and the key is built from the current fields. The
 * mouse handlers keep kdown in step with the button, which shows only in the ring's colour, while
 * lit and litcolor decide the fill.
 */
#include "controls/qxkey.h"

#include "core/ErrorGuard.h"
#include "core/colors.h"

#include <QFont>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor kUnlitFill{0x24, 0x4F, 0x6E};
const QColor kCaptionColour{0xFF, 0xFF, 0xFF};
const QColor kRingPressed{0xFF, 0xFF, 0xFF};
const QColor kRingReleased{0x49, 0x83, 0xB1};

// Corner arcs 8 pixels wide and high.
constexpr qreal kCornerRadius = 4.0;

} // namespace

qxkey::qxkey(QWidget* parent) : QWidget(parent) {}

void qxkey::open() {
    if (opened)
        return;
    // Set before open1 is raised, so a handler that calls open() again returns at once.
    opened = true;
    // Replaces any textsize written before opening. A key 30 pixels high gets 120 / 7 = 17.
    textsize = (4 * height()) / 7;
    emit open1();
}

void qxkey::setcaption(const QString& text) {
    // Texts differing only in case count as equal, so the old spelling stays.
    if (text.compare(caption, Qt::CaseInsensitive) == 0)
        return;
    caption = text;
    Invalidate(false);
}

void qxkey::setlit(bool flag) {
    if (flag == lit)
        return;
    lit = flag;
    Invalidate(false);
}

void qxkey::setcolor(const QString& name) {
    if (name.compare(QLatin1String("red"), Qt::CaseInsensitive) == 0)
        litcolor = QColor(0xFF, 0x00, 0x00);
    else if (name.compare(QLatin1String("lime"), Qt::CaseInsensitive) == 0)
        litcolor = QColor(0x00, 0xFF, 0x00);
    Invalidate(false);
}

void qxkey::Toglit() {
    lit = !lit;
    Invalidate(false);
}

void qxkey::Invalidate(bool) {
    update();
}

void qxkey::redraw(QPainter& g) {
    const int W = width();
    const int H = height();

    g.setPen(Qt::NoPen);
    g.setBrush(lit ? litcolor : kUnlitFill);
    g.drawRoundedRect(QRect(3, 3, W - 6, H - 6), kCornerRadius, kCornerRadius);

    if (!caption.isEmpty()) {
        QFont font(colors::textfont);
        // Sizes are pixel heights, as the key was designed.
        font.setPixelSize(textsize > 0 ? textsize : 1);
        font.setUnderline(underline);
        g.setFont(font);
        g.setPen(kCaptionColour);
        const qreal w = QFontMetricsF(font).horizontalAdvance(caption);
        const int x = static_cast<int>((W - w) / 2);
        // The y is the text's baseline: height 30 and textsize 17 give 23 - 3 = 20.
        const int y = (H + textsize) / 2 - H / 8;
        g.drawText(QPoint(x, y), caption);
    }

    drawring(g);
}

void qxkey::drawring(QPainter& g) {
    g.setBrush(Qt::NoBrush);
    g.setPen(kdown ? kRingPressed : kRingReleased);
    // A one-pixel outline of a QRect covers one pixel more than its size.
    g.drawRoundedRect(QRect(0, 0, width() - 1, height() - 1), kCornerRadius, kCornerRadius);
}

void qxkey::paintEvent(QPaintEvent*) {
    kestrane::guard([&] {
        QPainter g(this);
        redraw(g);
    });
}

void qxkey::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    kestrane::guard([&] { open(); });
}

void qxkey::mousePressEvent(QMouseEvent* event) {
    kestrane::guard([&] {
        if (event->button() != Qt::LeftButton) {
            event->ignore();
            return;
        }
        kdown = true;
        Invalidate(false);
        emit mousedown1();
    });
}

void qxkey::mouseReleaseEvent(QMouseEvent* event) {
    kestrane::guard([&] {
        if (event->button() != Qt::LeftButton) {
            event->ignore();
            return;
        }
        // Qt sends the release to the widget that took the press, so action is raised even when
        // the pointer has left the key, and mouseup1 may carry coordinates outside it.
        kdown = false;
        Invalidate(false);
        emit action();
        const QPoint p = event->position().toPoint();
        emit mouseup1(p.x(), p.y());
    });
}
