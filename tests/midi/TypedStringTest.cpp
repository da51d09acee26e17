#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "midi/TypedString.h"

namespace {

struct TokenCase {
    const char* text;
    std::vector<std::uint8_t> bytes;
};

class TypedString : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TypedString, GivesOneBytePerToken) {
    const kestrane::ByteBlock block =
        kestrane::typedStringBytes(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(block.bytes(), GetParam().bytes) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, TypedString,
    ::testing::Values(TokenCase{"F0 7E 7F 06 01 F7", {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}},
                      // A single blank at the end adds nothing.
                      TokenCase{"F0 7E 7F 06 01 F7 ", {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}},
                      // Every further blank in a row adds a 00.
                      TokenCase{"F0  7E 7F 06 01 F7", {0xF0, 0x00, 0x7E, 0x7F, 0x06, 0x01, 0xF7}},
                      TokenCase{" F0", {0x00, 0xF0}}, TokenCase{"F0  ", {0xF0, 0x00}},
                      TokenCase{"   ", {0x00, 0x00, 0x00}}, TokenCase{"f0 7e", {0xF0, 0x7E}},
                      // Reading stops at the first character that is no hexadecimal digit.
                      TokenCase{"1G G1 zz 9-", {0x01, 0x00, 0x00, 0x09}},
                      // Tabs and other characters do not separate tokens.
                      TokenCase{"F0\t7E", {0xF0}}, TokenCase{"-1 +1", {0x00, 0x00}},
                      // Above FF the low byte is kept; above 7FFFFFFF the value is the
                      // largest 32-bit one.
                      TokenCase{"1FF 100 123456789", {0xFF, 0x00, 0xFF}}, TokenCase{"", {}}));

} // namespace
