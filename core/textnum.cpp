/*
 * Reads the number at the start of a text and ignores whatever follows it, so malformed text gives
 * a value instead of an error. textInt goes through textNumber's double, which lets a long run of
 * digits be clamped rather than overflow.
 */
#include "core/textnum.h"

#include <cmath>
#include <limits>

namespace kestrane {

namespace {

// Only ASCII digits count: a digit of another script does not start a number.
int digitValue(QChar c, int base) {
    const char16_t u = c.unicode();
    int v = -1;
    if (u >= u'0' && u <= u'9')
        v = u - u'0';
    else if (u >= u'a' && u <= u'z')
        v = u - u'a' + 10;
    else if (u >= u'A' && u <= u'Z')
        v = u - u'A' + 10;
    // Letters get values in either base, so this test is what rejects 'A' in base 10 and 'G' in
    // base 16.
    return v < base ? v : -1;
}

} // namespace

double textNumber(QStringView text) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;

    // Tested before the sign, so "&hFF" gives 255 but "-&hFF" gives 0.
    if (i + 1 < n && text[i] == u'&' && (text[i + 1] == u'h' || text[i + 1] == u'H')) {
        double value = 0;
        for (i += 2; i < n && digitValue(text[i], 16) >= 0; ++i)
            value = value * 16 + digitValue(text[i], 16);
        return value;
    }

    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    double value = 0;
    for (; i < n && digitValue(text[i], 10) >= 0; ++i)
        value = value * 10 + digitValue(text[i], 10);
    if (i < n && text[i] == u'.') {
        double scale = 0.1;
        for (++i; i < n && digitValue(text[i], 10) >= 0; ++i, scale /= 10)
            value += digitValue(text[i], 10) * scale;
    }
    // A lone sign is no number: 0, not minus zero.
    return negative && value != 0 ? -value : value;
}

int textInt(QStringView text) {
    const double v = std::trunc(textNumber(text));
    // Clamped before the cast, because converting a double outside the int range is undefined:
    // "3000000000" gives 2147483647.
    if (v >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

} // namespace kestrane
