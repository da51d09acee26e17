/*
 * Checks small conversions from bytes and numbers to text or packed digits, and two functions that
 * split a text. The splitters take the text by reference and cut the returned field off its front,
 * so they are called repeatedly on one string, comparing field and remainder after each call.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/qxsr.h"

using kestrane::ByteBlock;

TEST(TextHelpers, ByteAsTwoUpperCaseDigits) {
    const std::pair<std::uint8_t, const char*> cases[] = {
        {0, "00"}, {10, "0A"}, {0x7E, "7E"}, {0xF0, "F0"}, {255, "FF"}};
    for (const auto& [byte, text] : cases)
        EXPECT_EQ(qxsr::byte2hex(byte), QString::fromLatin1(text)) << int(byte);
}

TEST(TextHelpers, BlockAsHexadecimalTextWithTrailingBlanks) {
    const ByteBlock block{0xF0, 0x7E, 0x7F};
    // The number says how many bytes to print from the front. Zero and negative counts print
    // nothing, but 4 runs past the three bytes and throws.
    const std::pair<int, const char*> cases[] = {
        {3, "F0 7E 7F "}, {2, "F0 7E "}, {1, "F0 "}, {0, ""}, {-4, ""}};
    for (const auto& [n, text] : cases)
        EXPECT_EQ(qxsr::mb2hex(block, n), QString::fromLatin1(text)) << n;
    EXPECT_THROW(qxsr::mb2hex(block, 4), kestrane::OutOfBounds);
}

TEST(TextHelpers, PackedBcdOfTheLastTwoDigits) {
    // Tens go into the high half of the byte and ones into the low half, so 2018 keeps 18 and
    // gives 0x18.
    const std::pair<int, std::uint8_t> cases[] = {{59, 0x59}, {2018, 0x18}, {7, 0x07}, {0, 0x00},
                                                  {99, 0x99}, {100, 0x00},  {31, 0x31}};
    for (const auto& [n, bcd] : cases)
        EXPECT_EQ(qxsr::int2bcd(n), bcd) << n;
}

namespace {

// Each step: the field returned and the text left behind.
using Steps = std::vector<std::pair<QString, QString>>;

// The text is passed by value because split shortens it; original keeps the start for failure
// messages.
void expectSplits(QString (*split)(QString&), QString text, const Steps& steps) {
    const QString original = text;
    for (const auto& [field, rest] : steps) {
        EXPECT_EQ(split(text), field) << original.toStdString();
        EXPECT_EQ(text, rest) << original.toStdString();
    }
}

} // namespace

TEST(TextHelpers, SplitCommaTrimsTheFieldButNotTheRest) {
    // Trimming happens only when a comma is found, so a text without one comes back with its
    // blanks.
    const std::pair<QString, Steps> cases[] = {
        {" 12 , abc,x", {{"12", " abc,x"}, {"abc", "x"}, {"x", ""}}},
        {"  x  ", {{"  x  ", ""}}},
        {"a,b,", {{"a", "b,"}, {"b", ""}}},
        {"a,,b", {{"a", ",b"}, {"", "b"}, {"b", ""}}},
        {"\t7\t,z", {{"7", "z"}}},
        {"", {{"", ""}}},
    };
    for (const auto& [text, steps] : cases)
        expectSplits(qxsr::splitcomma, text, steps);
}

TEST(TextHelpers, SplitSpaceTakesUntrimmedTokens) {
    // A single blank ends a token, so two in a row give an empty token between them, while a tab
    // stays inside one.
    const std::pair<QString, Steps> cases[] = {
        {"F0  7E", {{"F0", " 7E"}, {"", "7E"}, {"7E", ""}}},
        {" x", {{"", "x"}, {"x", ""}}},
        {"a\tb c", {{"a\tb", "c"}}},
        {"F7 ", {{"F7", ""}}},
    };
    for (const auto& [text, steps] : cases)
        expectSplits(qxsr::splitspace2, text, steps);
}
