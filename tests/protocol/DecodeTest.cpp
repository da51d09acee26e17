#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/midisr_decode.h"
#include "protocol/midisr_state.h"
#include "tests/protocol/HexBytes.h"
#include "tests/support/FakeProtocolHost.h"

using kestrane::ByteBlock;
using kestrane::OutOfBounds;
using kestrane::test::FakeProtocolHost;

namespace {

void packet(const std::string& hex) {
    ByteBlock block = hexBytes(hex);
    midisr::parsemidimb3(block);
}

const FakeProtocolHost::Gpo report6{"0081", "10:00:00:05", "10:00:00:05"};
const char* const report6Packed = "F0 7E 7F 2F 06 01 40 10 00 00 05 20 F7";

} // namespace

TEST(Decode, ChannelAndRealTimeMessagesWriteTheirLineWhileTheListIsVisible) {
    const struct {
        std::string packet;
        QString line; // empty: no line
    } cases[] = {
        {"80 3C 40", "note off: 80 3C 40 "},
        {"90 3C 7F", ""},
        {"9F 3C 00", ""},
        {"A1 3C 40", "poly key pressure: A1 3C 40 "},
        {"B2 07 64", "control change: B2 07 64 "},
        {"C3 05", "program change: C3 05 "},
        {"D4 40", "Channel Pressure: D4 40 "},
        {"E5 00 40", "Pitch Wheel: E5 00 40 "},
        {"F8", "realtime: F8 "},
        {"FA", "realtime: FA "},
        {"FE", "realtime: FE "},
        {"FF 01 02", "realtime: FF 01 02 "},
        {"F2 10 20", ""},
        {"F3 01", ""},
        {"F6", ""},
        {"F1 04", ""},
        // only the first byte counts: the note off behind it is not decoded
        {"90 3C 7F 80 3C 40", ""},
    };
    for (const auto& c : cases) {
        for (bool listVisible : {true, false}) {
            FakeProtocolHost host;
            host.listVisible = listVisible;
            host.shown = false; // these lines do not depend on the window's shown flag
            packet(c.packet);
            const QStringList expected =
                listVisible && !c.line.isEmpty() ? QStringList{c.line} : QStringList{};
            EXPECT_EQ(host.lines, expected) << c.packet << " visible " << listVisible;
            EXPECT_TRUE(host.gpo.empty() && host.sent.empty() && host.tcpozWrites.isEmpty() &&
                        host.dispstdCalls.empty())
                << c.packet;
        }
    }
}

TEST(Decode, AWholeMessageStartingWithADataByteDoesNothing) {
    // a looped-back block goes to parsemidi whatever its first byte
    FakeProtocolHost host;
    host.shown = true;
    ByteBlock block = hexBytes("2F 06 01 F7");
    midisr::parsemidi(block);
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_EQ(midisr::state().sysxlen, 0);
}

TEST(Decode, MessagesCutBeforeTheByteTheyNeedThrow) {
    FakeProtocolHost host;
    EXPECT_THROW(packet(""), OutOfBounds);
    EXPECT_THROW(packet("F1"), OutOfBounds);
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST(QuarterFrames, TheDisplayChangesOnlyWithTheLastPiece) {
    FakeProtocolHost host;
    host.tcpoz = "before";
    const char* pieces[] = {"F1 04", "F1 10", "F1 23", "F1 30", "F1 42", "F1 50", "F1 61"};
    for (const char* p : pieces)
        packet(p);
    EXPECT_TRUE(host.calls.isEmpty()) << "pieces 0 to 6 only store";
    packet("F1 72");
    EXPECT_EQ(host.tcpoz, "01:02:03:04");
    EXPECT_EQ(host.dispstdCalls, std::vector<int>{1});
    EXPECT_EQ(host.calls, (QStringList{"setTcpozCaption", "dispstd"}));
}

TEST(QuarterFrames, OrderOfArrivalDoesNotMatterOnlyPieceSevenShows) {
    FakeProtocolHost host;
    for (const char* p : {"F1 72", "F1 61", "F1 50", "F1 42", "F1 30", "F1 23", "F1 10", "F1 04"})
        packet(p);
    // the first piece 7 came before the others: it showed what was assembled then
    ASSERT_EQ(host.tcpozWrites, QStringList{"00:00:00:00"});
    packet("F1 72");
    EXPECT_EQ(host.tcpozWrites.last(), "01:02:03:04");
    EXPECT_EQ(host.dispstdCalls, (std::vector<int>{1, 1}));
}

TEST(QuarterFrames, RateBitsSelectTheRateCodeAndAreStrippedFromTheHours) {
    const struct {
        int pieceSeven; // nibble: 0 r r h
        int hourLow;
        int rate;
        const char* text;
    } cases[] = {
        {0x0, 0x1, 0, "01:00:00:00"}, {0x2, 0x1, 1, "01:00:00:00"}, {0x4, 0x1, 2, "01:00:00:00"},
        {0x6, 0x1, 3, "01:00:00:00"}, {0x7, 0x7, 3, "23:00:00:00"}, {0x1, 0x0, 0, "16:00:00:00"},
    };
    for (const auto& c : cases) {
        FakeProtocolHost host;
        packet("F1 " + hexText(ByteBlock{static_cast<std::uint8_t>(0x60 | c.hourLow)}));
        packet("F1 " + hexText(ByteBlock{static_cast<std::uint8_t>(0x70 | c.pieceSeven)}));
        EXPECT_EQ(host.tcpoz, c.text) << c.pieceSeven;
        EXPECT_EQ(host.dispstdCalls, std::vector<int>{c.rate}) << c.pieceSeven;
        EXPECT_EQ(midisr::state().qfstd, c.rate);
        EXPECT_EQ(midisr::state().qfh, QString(c.text).left(2).toInt());
    }
}

TEST(QuarterFrames, ASecondQuarterFrameInTheSamePacketIsLost) {
    FakeProtocolHost host;
    packet("F1 05 F1 12");
    EXPECT_EQ(midisr::state().qff, 5);
    EXPECT_EQ(midisr::state().qfs, 0);
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST(Reassembly, ASplitMessageIsDecodedOnceWhenItsF7Arrives) {
    const std::vector<std::vector<std::string>> cuts = {
        {"F0 7E 7F", "2F 06 01 40 10 00", "00 05 20 F7"},
        {"F0", "7E 7F 2F 06 01 40 10 00 00 05 20 F7"},
        {"F0 7E", "7F 2F 06 01 40 10 00 00 05 20", "F7"},
        {"F0 7E 7F", "2F", "06", "01 40 10 00 00", "05", "20", "F7"},
    };
    FakeProtocolHost whole;
    whole.shown = true;
    packet(report6Packed);
    const QStringList wholeLines = whole.lines;
    ASSERT_EQ(wholeLines.size(), 1);

    for (const auto& cut : cuts) {
        FakeProtocolHost host;
        host.shown = true;
        for (std::size_t i = 0; i < cut.size(); ++i) {
            packet(cut[i]);
            if (i + 1 < cut.size()) {
                ASSERT_TRUE(host.calls.isEmpty()) << cut[i];
            }
        }
        EXPECT_EQ(host.gpo, std::vector<FakeProtocolHost::Gpo>{report6}) << cut[0];
        EXPECT_EQ(host.lines, wholeLines) << cut[0];
        EXPECT_EQ(midisr::state().gpoutbyte, 0x40);
    }
}

TEST(Reassembly, AWholeStartPacketLeavesTheBufferAlone) {
    FakeProtocolHost host;
    packet("F0 43");
    const ByteBlock buffer = midisr::state().sysxmb;
    packet("F0 7E 7F 25 03 00 01 02 00 F7");
    EXPECT_EQ(host.updconfCalls, 1);
    EXPECT_EQ(midisr::state().sysxlen, 2);
    EXPECT_EQ(midisr::state().sysxmb, buffer);
}

TEST(Reassembly, BytesBehindAnF7InTheSamePacketAreDropped) {
    FakeProtocolHost host;
    host.shown = true;
    packet("F0 7E 7F");
    packet("2F 06 01 40 10 00 00 05 20 F7 11 22");
    packet("33 F7");
    EXPECT_EQ(host.gpo.size(), 1u) << "the report is not decoded a second time";
    // what follows the dropped bytes is collected afresh, as any stray bytes are
    ASSERT_EQ(host.lines.size(), 2);
    EXPECT_EQ(host.lines[1], "parsesysx: 33 F7 ");
}

TEST(Reassembly, TheRestOfAMessageDecodedFromItsFirstPacketIsDropped) {
    FakeProtocolHost host;
    host.shown = true;
    // an earlier split message leaves its bytes in the buffer
    packet("F0 7E 7F");
    packet("2F 06 01 40 10 00 00 05 20 F7");
    ASSERT_EQ(host.gpo.size(), 1u);

    // four bytes or more: decoded at once, cut short, so it throws
    EXPECT_THROW(packet("F0 7E 7F 2F 06 01"), OutOfBounds);
    packet("40 10 00");
    packet("00 05 20 F7");
    EXPECT_EQ(host.gpo.size(), 1u) << "neither the older message nor the cut one again";

    // and the next message is decoded normally
    packet("F0 7E 7F");
    packet("2F 06 01 40 10 00 00 05 20 F7");
    EXPECT_EQ(host.gpo.size(), 2u);
}

TEST(Reassembly, AMessageLongerThanTheBufferIsDroppedWithoutAnError) {
    // 64 bytes fit: the foreign message is logged; 65 bytes do not
    for (int length : {64, 65, 200}) {
        FakeProtocolHost host;
        host.shown = true;
        packet("F0 43");
        ByteBlock middle(length - 3);
        for (int i = 0; i < middle.size(); ++i)
            middle.set(i, 0x01);
        midisr::parsemidimb3(middle);
        EXPECT_NO_THROW(packet("F7")) << length;
        EXPECT_EQ(host.lines.size(), length <= 64 ? 1 : 0) << length;
        EXPECT_EQ(midisr::state().sysxlen, 0);

        packet("F0 7E 7F");
        packet("2F 06 01 40 10 00 00 05 20 F7");
        EXPECT_EQ(host.gpo, std::vector<FakeProtocolHost::Gpo>{report6}) << length;
    }
}

TEST(Reassembly, ContinuationWithoutAStartIsCollectedAndDecodedAtItsF7) {
    FakeProtocolHost host;
    host.shown = true;
    packet("43 10 4C");
    packet("00 F7");
    EXPECT_EQ(host.lines, QStringList{"parsesysx: 43 10 4C 00 F7 "});
    // a lone F7 with nothing collected decodes nothing
    packet("F7");
    EXPECT_EQ(host.lines.size(), 1);
}

TEST(Parsemidistr, AWholeMessageGivenAsText) {
    FakeProtocolHost host;
    host.shown = true;
    midisr::parsemidistr(QByteArray());
    EXPECT_TRUE(host.calls.isEmpty());
    const ByteBlock report = hexBytes(report6Packed);
    midisr::parsemidistr(QByteArray(reinterpret_cast<const char*>(report.data()), report.size()));
    EXPECT_EQ(host.gpo, std::vector<FakeProtocolHost::Gpo>{report6});
    EXPECT_EQ(host.lines.size(), 1);
    EXPECT_EQ(midisr::state().sysxlen, 0);
}

TEST(Reassembly, ANewStartPacketEndsAMessageBeingDropped) {
    const struct {
        const char* name;
        void (*abandon)();
    } cases[] = {
        {"decoded from its first packet, its F7 never came", [] { packet("F0 7E 7F 21 00"); }},
        {"outgrew the buffer, its F7 never came",
         [] {
             packet("F0 43");
             ByteBlock dump(70);
             midisr::parsemidimb3(dump);
         }},
    };
    for (const auto& c : cases) {
        FakeProtocolHost host;
        c.abandon();
        packet("F0 7E 7F");
        packet("2F 06 01 40 10 00 00 05 20 F7");
        EXPECT_EQ(host.gpo, std::vector<FakeProtocolHost::Gpo>{report6}) << c.name;
    }
}
