#pragma once

#include <QString>

namespace colors {

// The font in which a push key draws its caption.
extern const QString textfont;

} // namespace colors
