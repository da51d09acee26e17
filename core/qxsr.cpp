/*
 * Converts timecode text to a frame count and back, and does its arithmetic on the count.
 * shifted() is the shared path: str2frms cuts the text into fields, tc2frm adds them up, wrapDay
 * brings the result into one day and frms2str writes it out. The current standard sits in state(),
 * which inctcstr and dectcstr read and setsysstd changes and stores through config. The rest are
 * helpers for hexadecimal, BCD and splitting text.
 */
#include "core/qxsr.h"

#include <utility>

#include "core/config.h"
#include "core/textnum.h"

namespace qxsr {

namespace {

struct Rate {
    int perSecond;
    int perMinute;
    int perHour;
    int perDay;
};

// Drop frame skips frame numbers 00 and 01 at the start of every minute not
// divisible by ten.
constexpr int dropPerMinute = 1798;
// The first minute of ten keeps all 1800 frames and the other nine have 1798: 1800 + 9 * 1798 =
// 17982.
constexpr int dropPerTenMinutes = 17982;
constexpr int dropPerHour = 107892;

// Indexed by the standard's number, so the rows must keep the order of the std constants. The 0 is
// never read: both conversions branch on drop frame before using perMinute.
constexpr Rate rates[] = {
    {25, 1500, 90000, 2160000},
    {30, 1800, 108000, 2592000},
    {24, 1440, 86400, 2073600},
    {30, 0, dropPerHour, 2589408},
};

bool known(int standard) {
    return standard >= 0 && standard <= 3;
}

// Any count lands in one day, so every caller gets a proper timecode string.
int wrapDay(qint64 frames, int standard) {
    // Adding day lifts a negative remainder: at 25 fps, -1 becomes 2159999, which reads
    // 23:59:59:24.
    const qint64 day = rates[standard].perDay;
    return static_cast<int>(((frames % day) + day) % day);
}

QString shifted(const QString& text, qint64 n, int standard) {
    // Must come before wrapDay, which indexes rates without a check of its own.
    if (!known(standard))
        return frms2str(0, standard);
    return frms2str(wrapDay(str2frms(text, standard) + n, standard), standard);
}

} // namespace

State& state() {
    static State s;
    return s;
}

void resetState() {
    state() = State{};
}

QString stdlabel(int standard) {
    switch (standard) {
    case std25:
        return QStringLiteral("25fps");
    case std30NonDrop:
        return QStringLiteral("NonD");
    case std24:
        return QStringLiteral("24fps");
    case std30Drop:
        return QStringLiteral("Drop");
    default:
        return {};
    }
}

int framesPerDay(int standard) {
    return known(standard) ? rates[standard].perDay : 0;
}

QString frms2str(int frames, int standard) {
    if (!known(standard))
        return QStringLiteral("00:00:00:00");
    const Rate& rate = rates[standard];
    const int f = wrapDay(frames, standard);
    const int hours = f / rate.perHour;
    int r = f % rate.perHour;
    int minutes, seconds, ff;
    if (standard != std30Drop) {
        minutes = r / rate.perMinute;
        r %= rate.perMinute;
        seconds = r / rate.perSecond;
        ff = r % rate.perSecond;
    } else {
        const int tens = r / dropPerTenMinutes;
        const int o = r % dropPerTenMinutes;
        // The first minute of ten drops nothing; without this case o = 0 or 1 would reach the u <
        // 2 branch and land in the minute before.
        if (o < 30) {
            minutes = 10 * tens;
            seconds = 0;
            ff = o;
        } else {
            // With tens = 0, o = 1799 gives t = 1, u = 1 and so 00:00:59;29; o = 1800 gives u = 2
            // and so 00:01:00;02.
            const int t = o / dropPerMinute;
            const int u = o % dropPerMinute;
            if (u < 2) {
                // The last two frames of the previous minute.
                minutes = 10 * tens + t - 1;
                seconds = 59;
                ff = 28 + u;
            } else {
                minutes = 10 * tens + t;
                seconds = u / 30;
                ff = u % 30;
            }
        }
    }
    // Every field is below 100 once the count lies within the day, so each
    // takes exactly two digits.
    const int fields[] = {hours, minutes, seconds, ff};
    QString text(11, u':');
    QChar* out = text.data();
    for (int i = 0; i < 4; ++i) {
        out[3 * i] = QChar(u'0' + fields[i] / 10);
        out[3 * i + 1] = QChar(u'0' + fields[i] % 10);
    }
    if (standard == std30Drop)
        out[8] = u';';
    return text;
}

QString i2s(int n) {
    QString text = QString::number(n);
    if (text.size() == 1)
        text.prepend(u'0');
    return text;
}

int str2frms(const QString& text, int standard) {
    const QStringView view(text);
    auto field = [&](qsizetype from, qsizetype count) {
        return kestrane::textInt(view.mid(from, count));
    };
    const int hours = field(0, 2);
    const int frames = kestrane::textInt(view.right(2));
    // Eight characters mean no separators. Any other length takes minutes at 3 and seconds at 6,
    // and the separators are never looked at, so ';' works like ':'.
    const bool digitsOnly = text.size() == 8;
    const int minutes = digitsOnly ? field(2, 2) : field(3, 2);
    const int seconds = digitsOnly ? field(4, 2) : field(6, 2);
    return tc2frm(hours, minutes, seconds, frames, standard);
}

int tc2frm(int hours, int minutes, int seconds, int frames, int standard) {
    if (!known(standard))
        return 0;
    const Rate& rate = rates[standard];
    // 64 bits so that no field, however large, overflows on the way.
    qint64 count = qint64(hours) * rate.perHour + qint64(seconds) * rate.perSecond + frames;
    // The inverse of frms2str: 00:01:00;02 is 1798 + 2 = 1800.
    if (standard == std30Drop)
        count += qint64(minutes / 10) * dropPerTenMinutes + qint64(minutes % 10) * dropPerMinute;
    else
        count += qint64(minutes) * rate.perMinute;
    return static_cast<int>(count);
}

QString inctcstr(const QString& text) {
    return shifted(text, 1, state().sysstd);
}

QString dectcstr(const QString& text) {
    return shifted(text, -1, state().sysstd);
}

QString tcstrplusa(const QString& text, int n, int standard) {
    return shifted(text, n, standard);
}

QString tcstrsuba(const QString& text, int n, int standard) {
    // Widened before the minus sign, since negating the smallest int would overflow.
    return shifted(text, -qint64(n), standard);
}

bool setsysstd(int n) {
    State& s = state();
    if (n == s.sysstd)
        return true;
    // Memory changes first, so if a save throws, the new standard is already in force.
    s.sysstd = n;
    s.stdstr = stdlabel(n);
    config::putconfig(QStringLiteral("sysstd"), n);
    config::putconfig(QStringLiteral("stdstr"), s.stdstr);
    return false;
}

QString byte2hex(std::uint8_t b) {
    QString text(2, Qt::Uninitialized);
    puthex(text.data(), b);
    return text;
}

QString mb2hex(const kestrane::ByteBlock& block, int n) {
    QString text;
    appendhex(text, block, n);
    return text;
}

void appendhex(QString& text, const kestrane::ByteBlock& block, int n) {
    // Needed for n = 0 as well, where the check below would ask for byte -1 and throw.
    if (n <= 0)
        return;
    // The last byte first: a count past the block throws before text grows.
    (void)block.at(n - 1);
    const qsizetype from = text.size();
    text.resize(from + 3 * qsizetype(n));
    // Written in place: a log line is built for every message while the MIDI window is shown.
    QChar* out = text.data() + from;
    for (int i = 0; i < n; ++i, out += 3) {
        puthex(out, block.at(i));
        out[2] = u' ';
    }
}

std::uint8_t int2bcd(int n) {
    const int b = n % 100;
    // 47 gives 4 * 16 + 7 = 0x47; 123 keeps 23 and gives 0x23.
    return static_cast<std::uint8_t>((b / 10) * 16 + b % 10);
}

QString splitcomma(QString& s) {
    const qsizetype comma = s.indexOf(u',');
    // Without a comma the rest of s is the last field, returned untrimmed, and s is left empty.
    if (comma < 0)
        return std::exchange(s, QString());
    QString field = s.left(comma).trimmed();
    s.remove(0, comma + 1);
    return field;
}

QString splitspace2(QString& s) {
    const qsizetype blank = s.indexOf(u' ');
    if (blank < 0)
        return std::exchange(s, QString());
    // Two blanks in a row give an empty token between them.
    QString token = s.left(blank);
    s.remove(0, blank + 1);
    return token;
}

} // namespace qxsr
