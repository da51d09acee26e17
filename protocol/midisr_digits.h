#pragma once

#include <QString>

namespace midisr {

// Two characters "0" + value / 10 and "0" + value mod 10: the time code fields
// as the unit's clock shows them; a value above 99 gives the characters behind "9".
inline QString twoDigits(int value) {
    const QChar chars[2] = {QChar(u'0' + value / 10), QChar(u'0' + value % 10)};
    return QString(chars, 2);
}

} // namespace midisr
