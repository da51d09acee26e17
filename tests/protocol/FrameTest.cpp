/*
 * Checks the seven-bit packing in both directions. midi8bit takes a command block holding raw
 * payload bytes, turns it into a framed message in place and hands that to the host, where
 * FakeProtocolHost keeps it in sent; m72h8 restores the payload of a received message. The
 * single-group routines h82m7 and m7h8 are tested on bare bytes. Input and expected output are hex
 * text, converted by hexBytes and hexText.
 */
#include <gtest/gtest.h>

#include <string>

#include "protocol/midisr_frame.h"
#include "protocol/midisr_state.h"
#include "tests/protocol/HexBytes.h"
#include "tests/support/FakeProtocolHost.h"

using kestrane::ByteBlock;
using kestrane::OutOfBounds;
using kestrane::test::FakeProtocolHost;

namespace {

// A 40-byte command block, as the program's senders build it.
ByteBlock commandBlock(std::uint8_t command, const ByteBlock& payload) {
    ByteBlock block(40);
    // Bytes 0 to 2 are left for midi8bit to fill; the command stands at 3, the payload count at 4
    // and the raw payload from 5.
    block.set(3, command);
    block.set(4, static_cast<std::uint8_t>(payload.size()));
    for (int i = 0; i < payload.size(); ++i)
        block.set(5 + i, payload.at(i));
    return block;
}

struct FrameCase {
    std::uint8_t command;
    std::string payload;
    std::string message;
};

} // namespace

TEST(Frame, Midi8bitFramesPacksAndSendsTheMessage) {
    // Each group of up to seven bytes is followed by a byte of their top bits, the group's first
    // byte highest: 81 02 83 04 85 06 87 gives 1010101, which is 55. A shorter last group uses
    // only the low bits, so 87 88 gives 03.
    const FrameCase cases[] = {
        {0x07, "", "F0 7E 7F 07 00 F7"},
        {0x0C, "85", "F0 7E 7F 0C 01 05 01 F7"},
        {0x0F, "14 30 05 18 03 26 02", "F0 7E 7F 0F 07 14 30 05 18 03 26 02 00 F7"},
        {0x2F, "8D", "F0 7E 7F 2F 01 0D 01 F7"},
        {0x2F, "00 07", "F0 7E 7F 2F 02 00 07 00 F7"},
        {0x2F, "81 02 83 04 85 06 87", "F0 7E 7F 2F 07 01 02 03 04 05 06 07 55 F7"},
        {0x2F, "80 01 02 03 04 05 06 87 88", "F0 7E 7F 2F 09 00 01 02 03 04 05 06 40 07 08 03 F7"},
    };
    for (const auto& c : cases) {
        FakeProtocolHost host;
        ByteBlock block = commandBlock(c.command, hexBytes(c.payload));
        midisr::midi8bit(block);
        ASSERT_EQ(host.sent.size(), 1u) << c.payload;
        EXPECT_EQ(hexText(host.sent[0]), c.message) << c.payload;
        EXPECT_EQ(block, host.sent[0]) << "the block is cut to the message in place";
    }
}

TEST(Frame, Midi8bitUsesTheDeviceIdAndIgnoresWhatStandsInTheFreeBytes) {
    FakeProtocolHost host;
    midisr::state().midiidbyte = 0x10;
    ByteBlock block = commandBlock(0x0C, hexBytes("85"));
    block.set(0, 0x55);
    block.set(2, 0x66);
    // The finished message is eight bytes long, so byte 30 must vanish when the block is cut.
    block.set(30, 0x99);
    midisr::midi8bit(block);
    EXPECT_EQ(hexText(host.sent.at(0)), "F0 7E 10 0C 01 05 01 F7");
}

TEST(Frame, EveryPayloadLengthSurvivesPackingAndUnpacking) {
    // 29 is the longest payload a 40-byte block can hold once packed: 5 header bytes, 29 data
    // bytes, 5 top-bit bytes and the closing F7.
    for (int n = 1; n <= 29; ++n) {
        FakeProtocolHost host;
        ByteBlock payload(n);
        // Every top-bit position in use, and values that differ per byte.
        for (int i = 0; i < n; ++i)
            payload.set(i, static_cast<std::uint8_t>((i * 37 + n) ^ (i % 3 == 0 ? 0x80 : 0)));
        ByteBlock block = commandBlock(0x2F, payload);
        midisr::midi8bit(block);
        ByteBlock message = host.sent.at(0);
        // Rounds up, so 7 bytes make one group and 8 make two.
        const int groups = (n + 6) / 7;
        ASSERT_EQ(message.size(), n + groups + 6) << n;
        // Between F0 and F7 a set top bit would read as a MIDI status byte.
        for (int i = 1; i < message.size() - 1; ++i)
            ASSERT_LT(message.at(i), 0x80) << "n " << n << " byte " << i;
        EXPECT_EQ(message.at(message.size() - 1), 0xF7);

        midisr::m72h8(message);
        EXPECT_EQ(message.size(), n + groups + 6) << "unpacking keeps the size";
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(message.at(5 + i), payload.at(i)) << "n " << n << " byte " << i;
    }
}

TEST(Frame, M72h8UnpacksInPlaceAndKeepsTheTail) {
    ByteBlock message = hexBytes("F0 7E 7F 2F 09 00 01 02 03 04 05 06 40 07 08 03 F7");
    midisr::m72h8(message);
    // The nine payload bytes now fill 5 to 13. Bytes 14 to 16 are not rewritten, so the old 08, 03
    // and F7 still stand there.
    EXPECT_EQ(hexText(message), "F0 7E 7F 2F 09 80 01 02 03 04 05 06 87 88 08 03 F7");
}

TEST(Frame, M72h8LeavesGroupsWhoseTopBitByteDidNotArrive) {
    const struct {
        std::string received;
        std::string after;
    } cases[] = {
        // cut inside the first group's data
        {"F0 7E 7F 2F 06 01 40 10", "F0 7E 7F 2F 06 01 40 10"},
        // first group's top-bit byte is the last byte: the group is complete
        {"F0 7E 7F 2F 02 01 02 03", "F0 7E 7F 2F 02 81 82 03"},
        // second group cut: the first is unpacked, the second stays
        {"F0 7E 7F 2F 09 00 01 02 03 04 05 06 40 07 08",
         "F0 7E 7F 2F 09 80 01 02 03 04 05 06 40 07 08"},
        // n promises a payload and nothing arrived
        {"F0 7E 7F 2F 06", "F0 7E 7F 2F 06"},
    };
    for (const auto& c : cases) {
        ByteBlock message = hexBytes(c.received);
        midisr::m72h8(message);
        EXPECT_EQ(hexText(message), c.after) << c.received;
    }
    ByteBlock noLength = hexBytes("F0 7E 7F 2F");
    EXPECT_THROW(midisr::m72h8(noLength), OutOfBounds);
}

TEST(Frame, M7h8MovesAGroupDownAndRestoresItsTopBits) {
    ByteBlock block = hexBytes("00 01 02 03 7F 7F 02");
    // Two bytes are read from 4, their top bits from 6, and the result goes to 1. The bits 02 are
    // binary 10, so the first 7F becomes FF and the second stays 7F.
    midisr::m7h8(block, 2, 4, 1);
    EXPECT_EQ(hexText(block), "00 FF 7F 03 7F 7F 02");
}

TEST(Frame, H82m7ClearsTopBitsAndWritesThemFirstByteHighest) {
    ByteBlock block = hexBytes("AA 81 02 FF 00");
    midisr::h82m7(block, 1, 3);
    EXPECT_EQ(hexText(block), "AA 01 02 7F 05");
    // Bytes 3 and 4 exist, but their top-bit byte would be byte 5 of a five-byte block.
    EXPECT_THROW(midisr::h82m7(block, 3, 2), OutOfBounds) << "the top-bit byte lies outside";
}

TEST(Frame, ACommandBlockTooShortIsRefusedUntouchedAndNothingIsSent) {
    FakeProtocolHost host;
    // n = 7 needs 14 bytes.
    ByteBlock block(13);
    block.set(3, 0x0F);
    block.set(4, 7);
    block.set(5, 0x81);
    // Packing would turn the 81 at byte 5 into 01, so an equal copy shows that the length is
    // checked before anything is written.
    const ByteBlock before = block;
    EXPECT_THROW(midisr::midi8bit(block), OutOfBounds);
    EXPECT_EQ(block, before);
    EXPECT_TRUE(host.sent.empty());

    ByteBlock noLength(4);
    EXPECT_THROW(midisr::midi8bit(noLength), OutOfBounds);
    EXPECT_TRUE(host.sent.empty());
}
