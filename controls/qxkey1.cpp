#include "controls/qxkey1.h"

#include "controls/FitFont.h"
#include "core/ErrorGuard.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>

namespace {

const QColor kBorder{0x00, 0x00, 0x00};

// Corner arcs 6 pixels wide and high.
constexpr qreal kCornerRadius = 3.0;

// A one-pixel outline of a QRect covers one pixel more than its size, so the
// border's rectangle is one pixel smaller than the field's to cover the same
// pixels.
QRect border(int width, int height) {
    return QRect(0, 0, width - 2, height - 2);
}

} // namespace

qxkey1::qxkey1(QWidget* parent) : QWidget(parent) {}

void qxkey1::open() {
    if (opened)
        return;
    opened = true;
    textsize = (4 * height()) / 7;
}

void qxkey1::setcaption(const QString& text) {
    if (text.compare(caption, Qt::CaseInsensitive) == 0)
        return;
    caption = text;
    redraw();
}

void qxkey1::setkursor(int n) {
    if (n == kursor)
        return;
    kursor = n;
    redraw();
}

QFont qxkey1::captionFont() const {
    QFont font = Textfont.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0
                     ? QApplication::font(this)
                     : QFont(Textfont);
    // Sizes are pixel heights, as the display was designed.
    font.setPixelSize(textsize > 0 ? textsize : 1);
    font.setBold(Bold);
    font.setUnderline(underline);
    font.setItalic(Italic);
    // The cursor cells assume a text 10.5 cells wide, as the display's font
    // was where it was designed; a wider system font is narrowed to that
    // width, keeping its height, so the cells stay on their digits.
    const int cell = (9 * textsize) / 16;
    return kestrane::narrowedToFit(font, caption, (21 * cell) / 2);
}

// Qt paints a widget only inside its paint event: drawing now is a
// synchronous repaint, whose paint event draws the picture and copies it.
void qxkey1::redraw() {
    if (painting) {
        QPainter(this).drawImage(0, 0, drawPicture());
        return;
    }
    repaint();
}

QImage qxkey1::drawPicture() {
    const int W = width();
    const int H = height();
    // Whatever the layout gave, the baseline correction follows the height.
    deltay = (-H) / 8;

    QImage picture(W > 0 ? W : 1, H > 0 ? H : 1, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter g(&picture);

    g.setPen(Qt::NoPen);
    g.setBrush(lit ? litcolor : offcolor);
    g.drawRoundedRect(QRect(0, 0, W - 1, H - 1), kCornerRadius, kCornerRadius);

    if (highlight) {
        g.setBrush(lit ? offcolor : litcolor);
        const int c = (9 * textsize) / 16;
        int x = static_cast<int>(W / 2.0 - (21.0 * c) / 4.0);
        if (x < 0)
            x = 0;
        x += kursor * c;
        // The separator between seconds and frames is narrower than a digit.
        if (kursor > 5)
            x -= c / 2;
        g.drawRoundedRect(QRect(x, 0, c, H - 1), kCornerRadius, kCornerRadius);
    }

    if (!caption.isEmpty()) {
        const QFont font = captionFont();
        g.setFont(font);
        g.setPen(lit ? TextLitcolor : TextOffColor);
        const qreal w = QFontMetricsF(font).horizontalAdvance(caption);
        const int x = static_cast<int>(W / 2.0 - w / 2.0);
        const int y = (H + textsize) / 2 + deltay;
        g.drawText(QPoint(x, y), caption);
    }

    g.setBrush(Qt::NoBrush);
    g.setPen(kBorder);
    g.drawRoundedRect(border(W, H), kCornerRadius, kCornerRadius);
    return picture;
}

void qxkey1::paintEvent(QPaintEvent*) {
    kestrane::guard([&] {
        painting = true;
        redraw();
    });
    painting = false;
}

void qxkey1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    kestrane::guard([&] { open(); });
}
