#pragma once

#include <QString>
#include <QStringView>

namespace kestrane {

// The number of a text as the program reads every number typed or stored:
// the leading number (optional blanks and sign, digits, an optional fraction),
// "&h" followed by hexadecimal digits read as hexadecimal, 0 when the text
// starts with no number.
double textNumber(QStringView text);

// textNumber with the fraction dropped, clamped to the 32-bit range.
int textInt(QStringView text);

} // namespace kestrane
