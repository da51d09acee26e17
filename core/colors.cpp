/*
 * Defines the caption font name that the header only declares.
 */
#include "core/colors.h"

namespace colors {

const QString textfont = QStringLiteral("tahoma");

} // namespace colors
