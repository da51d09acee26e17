#pragma once

#include <cstdint>

#include <QString>

#include "core/ByteBlock.h"

// Timecode arithmetic in the four standards, the current standard, and the
// small text and byte helpers shared by the rest of the program.
namespace qxsr {

// Timecode standards (not ordered by rate).
inline constexpr int std25 = 0;
inline constexpr int std30NonDrop = 1;
inline constexpr int std24 = 2;
inline constexpr int std30Drop = 3;

struct State {
    int sysstd = std25;
    QString stdstr = QStringLiteral("25fps");
};

State& state();
void resetState();

// The label of a standard ("25fps", "NonD", "24fps", "Drop"); empty for any other number.
QString stdlabel(int standard);
// Frames in one day of a standard; 0 for any other number.
int framesPerDay(int standard);

// "HH:MM:SS:FF" ("HH:MM:SS;FF" in drop frame), the count wrapped into one day.
QString frms2str(int frames, int standard);
// Decimal text with a "0" in front of a single character.
QString i2s(int n);
// Reads "HH:MM:SS:FF" or "HHMMSSFF" by character positions; nothing is validated.
int str2frms(const QString& text, int standard);
int tc2frm(int hours, int minutes, int seconds, int frames, int standard);

// One frame later / earlier in the current standard.
QString inctcstr(const QString& text);
QString dectcstr(const QString& text);
QString tcstrplusa(const QString& text, int n, int standard);
QString tcstrsuba(const QString& text, int n, int standard);

// True when n already is the current standard; otherwise selects it, stores
// "sysstd" and "stdstr" in the settings and returns false.
bool setsysstd(int n);

inline constexpr char16_t hexDigits[] = u"0123456789ABCDEF";

// Two upper-case hexadecimal digits.
QString byte2hex(std::uint8_t b);
// The same two digits written at out[0] and out[1], for texts built in place.
inline void puthex(QChar* out, std::uint8_t b) {
    out[0] = QChar(hexDigits[b >> 4]);
    out[1] = QChar(hexDigits[b & 0x0F]);
}
// The first n bytes as hexadecimal, each followed by one blank; throws
// OutOfBounds when n exceeds the block.
QString mb2hex(const kestrane::ByteBlock& block, int n);
// Appends what mb2hex gives to text, growing it once; on OutOfBounds text is unchanged.
void appendhex(QString& text, const kestrane::ByteBlock& block, int n);
// Packed BCD of the last two decimal digits.
std::uint8_t int2bcd(int n);
// Takes the first comma-separated field (trimmed) off s.
QString splitcomma(QString& s);
// Takes the first blank-separated token (untrimmed) off s.
QString splitspace2(QString& s);

} // namespace qxsr
