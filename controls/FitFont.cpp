/*
 * Lowers the stretch from 100 in steps of 2 until the text fits, ending at 52 even if it is still
 * too wide.
 */
#include "controls/FitFont.h"

#include <QFontMetrics>
#include <QString>

namespace kestrane {

QFont narrowedToFit(QFont font, const QString& text, int width) {
    for (int stretch = 100; stretch > 50; stretch -= 2) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            break;
    }
    return font;
}

} // namespace kestrane
