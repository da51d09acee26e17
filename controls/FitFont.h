#pragma once

#include <QFont>

class QString;

namespace kestrane {

// The font with its letters narrowed, keeping their height and weight, until
// `text` is at most `width` pixels wide. The layouts were measured with a
// narrower system font than many desktops have; narrowing keeps a caption
// whole where the wider font would cut it off.
QFont narrowedToFit(QFont font, const QString& text, int width);

} // namespace kestrane
