#include "textnum.h"

#include <cmath>
#include <limits>

namespace kestrane {

double textNumber(const QString& text) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;

    if (i + 1 < n && text[i] == u'&' && (text[i + 1] == u'h' || text[i + 1] == u'H')) {
        double value = 0;
        for (qsizetype j = i + 2; j < n; ++j) {
            const int digit = QChar(text[j]).isDigit() ? text[j].unicode() - u'0'
                              : (text[j] >= u'a' && text[j] <= u'f') ? text[j].unicode() - u'a' + 10
                              : (text[j] >= u'A' && text[j] <= u'F') ? text[j].unicode() - u'A' + 10
                                                                      : -1;
            if (digit < 0 || text[j].unicode() > 127)
                break;
            value = value * 16 + digit;
        }
        return value;
    }

    double sign = 1;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-')
            sign = -1;
        ++i;
    }
    double value = 0;
    while (i < n && text[i] >= u'0' && text[i] <= u'9') {
        value = value * 10 + (text[i].unicode() - u'0');
        ++i;
    }
    if (i < n && text[i] == u'.') {
        double scale = 0.1;
        for (++i; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i, scale /= 10)
            value += (text[i].unicode() - u'0') * scale;
    }
    return sign * value;
}

int textInt(const QString& text) {
    const double v = std::trunc(textNumber(text));
    if (v >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

} // namespace kestrane
