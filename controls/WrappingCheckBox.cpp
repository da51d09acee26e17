/*
 * Paints the indicator through the style, then the caption as wrapped text in the room to its
 * right, with a focus frame around that text when the box has the focus.
 */
#include "controls/WrappingCheckBox.h"

#include "core/ErrorGuard.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace kestrane {

void WrappingCheckBox::paintEvent(QPaintEvent*) {
    guard([&] {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // Kept aside before the option is emptied, so the style places the indicator for a box
        // without text.
        const QString caption = option.text;
        option.text.clear();

        QStyleOptionButton indicator = option;
        indicator.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
        p.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);

        const int spacing = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
        QRect textRect = rect();
        // QRect's right is the last pixel inside, hence the 1 to get past the indicator.
        textRect.setLeft(indicator.rect.right() + 1 + spacing);
        const int flags =
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
        p.drawItemText(textRect, flags, palette(), isEnabled(), caption, QPalette::WindowText);

        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            // Measured with the flags used for drawing, so the frame follows the wrapped lines.
            focus.rect = p.boundingRect(textRect, flags, caption).adjusted(-1, 0, 1, 0);
            p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    });
}

bool WrappingCheckBox::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

} // namespace kestrane
