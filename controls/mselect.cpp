#include "controls/mselect.h"

#include "controls/FitFont.h"
#include "core/ErrorGuard.h"
#include "protocol/midisr_commands.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace {

// Text sizes are pixel heights, as the layouts were drawn.
void setTextSize(QWidget* w, int size) {
    QFont f = w->font();
    f.setPixelSize(size);
    w->setFont(f);
}

// The caption names the entry within the selector's width; in a system font
// wider than the layout's its letters are narrowed instead of cut off.
class CaptionBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override {
        kestrane::guard([&] {
            QStylePainter p(this);
            QStyleOptionGroupBox option;
            initStyleOption(&option);
            // The style sets the caption's room by the text and one blank.
            const QFont fitted = kestrane::narrowedToFit(font(), title() + u' ', width());
            p.setFont(fitted);
            option.fontMetrics = QFontMetrics(fitted);
            p.drawComplexControl(QStyle::CC_GroupBox, option);
        });
    }
};

} // namespace

mselect::mselect(QWidget* parent)
    : QWidget(parent), gb1(new CaptionBox(QStringLiteral("Untitled"), this)),
      qx1(new QComboBox(gb1)) {
    resize(100, 40);
    gb1->setGeometry(0, 0, 100, 40);
    setTextSize(gb1, 12);
    qx1->setGeometry(2, 15, 92, 16);
    setTextSize(qx1, 12);
    qx1->setEditable(false);
    connect(qx1, &QComboBox::currentIndexChanged, this, &mselect::selectionChanged);
}

void mselect::setwidth(int w) {
    resize(w, height());
    gb1->resize(width(), gb1->height());
    qx1->resize(gb1->width() - 8, qx1->height());
    resize(width(), 40);
    gb1->setGeometry(0, 0, gb1->width(), height());
    setTextSize(gb1, 12);
    qx1->setGeometry(4, 15, qx1->width(), 16);
    setTextSize(qx1, 12);
}

void mselect::selectionChanged() {
    kestrane::guard([&] {
        const int index = qx1->currentIndex();
        midisr::setconfig(Type, offset, static_cast<std::uint8_t>(index & 0xFF));
        emit action1();
    });
}
