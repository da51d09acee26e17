/*
 * Checks how a number is read from the start of a text, as a floating-point value and as an
 * integer, including texts that hold none.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "core/textnum.h"

using kestrane::textInt;
using kestrane::textNumber;

TEST(TextNumber, ReadsTheLeadingNumberOfAText) {
    // Reading stops at the first character that does not fit, so 1,000 gives 1. Fractions are cut
    // towards zero, &h starts a hexadecimal number (1F is 16 + 15 = 31), and values too large for
    // an int stop at its limits.
    const struct {
        const char16_t* text;
        int expected;
    } cases[] = {
        {u"", 0},
        {u"12", 12},
        {u"12abc", 12},
        {u"  42", 42},
        {u"\t8", 8},
        {u"-7", -7},
        {u"+5", 5},
        {u"-", 0},
        {u"abc", 0},
        {u"x12", 0},
        {u"1,000", 1},
        {u"3.9", 3},
        {u"-3.9", -3},
        {u"&h1F", 31},
        {u"&HfF", 255},
        {u"&h7fz", 127},
        {u"&h", 0},
        {u"&hZ", 0},
        {u"&12", 0},
        {u"99999999999", INT_MAX},
        {u"-99999999999", INT_MIN},
        {u"&hFFFFFFFFFF", INT_MAX},
        {u"\u0663", 0}, // a digit of another script starts no number
        {u"1\uFF12", 1},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(textInt(text), c.expected) << text.toStdString();
    }
}

TEST(TextNumber, KeepsTheFractionUntilTheIntegerReading) {
    EXPECT_DOUBLE_EQ(textNumber(QStringLiteral("3.25kg")), 3.25);
    EXPECT_DOUBLE_EQ(textNumber(QStringLiteral("-.5")), -0.5);
    EXPECT_EQ(textInt(QStringLiteral(".5")), 0);
    // Negative zero compares equal to zero, so only the sign bit shows that the minus was not
    // kept.
    EXPECT_FALSE(std::signbit(textNumber(QStringLiteral("-x"))));
}
