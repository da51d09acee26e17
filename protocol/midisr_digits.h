#pragma once

#include <QString>

namespace midisr {

// Two characters "0" + value / 10 and "0" + value mod 10: the time code fields
// as the unit's clock shows them; a value above 99 gives the characters behind "9".
inline void puttwo(QChar* out, int value) {
    out[0] = QChar(u'0' + value / 10);
    out[1] = QChar(u'0' + value % 10);
}

// "HH:MM:SS:FF" of four fields, each as puttwo writes it, in one allocation:
// time code arrives up to 120 times a second.
inline QString timecodeText(int hours, int minutes, int seconds, int frames) {
    QString text(11, u':');
    QChar* out = text.data();
    puttwo(out, hours);
    puttwo(out + 3, minutes);
    puttwo(out + 6, seconds);
    puttwo(out + 9, frames);
    return text;
}

} // namespace midisr
