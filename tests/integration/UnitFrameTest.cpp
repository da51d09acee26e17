// The emulator's own framing is a test instrument: a fault there would hide
// a fault in the program, so it is checked against the documented examples.
#include <gtest/gtest.h>

#include "tools/unit-emulator/UnitFrame.h"

using unitemu::Bytes;

namespace {

// Data travels in groups of up to seven bytes, each group followed by one byte that gathers their
// top bits. The last byte of a group owns bit 0 and earlier ones go upwards: 0x80 as first of
// seven gives 0x40, while the closing pair 0x87, 0x88 gives 0x03.
TEST(UnitFrame, PacksAndUnpacksTheDocumentedExamples) {
    struct Case {
        Bytes payload;
        Bytes packed;
    };
    const Case cases[] = {
        {{0x8D}, {0x0D, 0x01}},
        {{0x00, 0x07}, {0x00, 0x07, 0x00}},
        {{0x81, 0x02, 0x83, 0x04, 0x85, 0x06, 0x87},
         {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x55}},
        {{0x80, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x87, 0x88},
         {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x40, 0x07, 0x08, 0x03}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unitemu::pack(c.payload), c.packed);
        // The original size is passed in, so the unpacked result can be compared with the payload
        // at its exact length.
        EXPECT_EQ(unitemu::unpack(c.packed, c.payload.size()), c.payload);
    }
}

TEST(UnitFrame, ParsesOnlyWholeUnitMessages) {
    // The count byte 0x01 promises one data byte plus its top-bit byte, but a single byte stands
    // before 0xF7.
    EXPECT_FALSE(unitemu::parseUnitMessage({0xF0, 0x7E, 0x7F, 0x15, 0x01, 0x00, 0xF7}));
    EXPECT_FALSE(unitemu::parseUnitMessage({0xF0, 0x7F, 0x7F, 0x01, 0x01, 0x00, 0xF7}));
    EXPECT_FALSE(unitemu::parseUnitMessage({0x90, 0x40, 0x7F}));
    const auto m =
        unitemu::parseUnitMessage({0xF0, 0x7E, 0x7F, 0x05, 0x02, 0x0C, 0x01, 0x00, 0xF7});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->command, 0x05);
    EXPECT_EQ(m->payload, (Bytes{0x0C, 0x01}));
}

TEST(UnitFrame, ReportsCarryPackedBcdTimecodes) {
    // The leading 0x81 is sent as 0x01; as first of a group of six its top bit lands in bit 5,
    // hence 0x20 before 0xF7.
    EXPECT_EQ(
        unitemu::report6(0x81, 0x40, {10, 0, 0, 5}),
        (Bytes{0xF0, 0x7E, 0x7F, 0x2F, 0x06, 0x01, 0x40, 0x10, 0x00, 0x00, 0x05, 0x20, 0xF7}));
    const auto m = unitemu::parseUnitMessage(
        unitemu::report11(0x0103, 0x00, {10, 20, 30, 4}, {11, 21, 31, 5}));
    ASSERT_TRUE(m);
    // The 16-bit value 0x0103 goes low byte first, as 0x03, 0x01.
    EXPECT_EQ(m->payload,
              (Bytes{0x03, 0x01, 0x00, 0x10, 0x20, 0x30, 0x04, 0x11, 0x21, 0x31, 0x05}));
}

TEST(UnitFrame, QuarterFramesCarryTheRateInThe7thPiece) {
    const auto qf = unitemu::quarterFrames({23, 59, 59, 29}, unitemu::Rate::Fps30);
    ASSERT_EQ(qf.size(), 8u);
    // Hours 23 (bit 4 set) and rate 3 make the last nibble 0111.
    EXPECT_EQ(qf[6], (Bytes{0xF1, 0x67}));
    EXPECT_EQ(qf[7], (Bytes{0xF1, 0x77}));
    // Pieces carry plain binary, not BCD: 29 frames are 0x1D, so piece 1 holds the high nibble 1.
    EXPECT_EQ(qf[1], (Bytes{0xF1, 0x11}));
}

} // namespace
