/*
 * Feeds complete and truncated system exclusive messages to parsesysx and checks what comes out.
 * Messages starting F0 7E carry unit reports and configuration replies, those starting F0 7F carry
 * time code and other real-time messages, and the rest are foreign. Results land in two places:
 * the shared midisr::state(), which holds the tables and the output byte, and FakeProtocolHost,
 * which records captions, log lines and the order of calls. The tests rely on state() being at its
 * defaults whenever a new host is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/midisr_state.h"
#include "protocol/midisr_sysx.h"
#include "tests/protocol/HexBytes.h"
#include "tests/support/FakeProtocolHost.h"

using kestrane::ByteBlock;
using kestrane::OutOfBounds;
using kestrane::test::FakeProtocolHost;
using Gpo = FakeProtocolHost::Gpo;

namespace {

// Stands on the time display before a message is parsed; the log lines of unit messages end with
// it.
const QString caption = "01:02:03:04";

// Decodes one complete message as parsesysx's callers do.
void sysx(const std::string& hex) {
    // parsesysx may unpack the block in place, so it gets a block of its own while the hex text
    // stays as received.
    ByteBlock block = hexBytes(hex);
    midisr::parsesysx(block, block.size());
}

// The log shows the bytes as they arrived, still packed, so the expected head is built from the
// message text and not from the parsed block. The closing space remains even when no label
// follows.
QString head(const std::string& hex) {
    return "parsesysx: " + QString::fromStdString(hex) + " ";
}

} // namespace

TEST(Reports, EveryLengthGivesItsTextsOutputByteAndLine) {
    // In the first row the top-bit byte 20 belongs to six data bytes, so it sets the top bit of
    // the first: 01 becomes 81, giving "0081". The next byte, 40, is the output byte, and the four
    // after it are the time, which fills both time texts. With eleven bytes, the second byte leads
    // the input text, the third is the output byte and two separate times follow. Other lengths
    // still add an entry, with empty texts.
    const struct {
        std::string message;
        Gpo gpo;
        int gpoutbyte; // -1: unchanged
        QString label;
    } cases[] = {
        {"F0 7E 7F 2F 06 01 40 10 00 00 05 20 F7",
         {"0081", "10:00:00:05", "10:00:00:05"},
         0x40,
         " GP In/out data"},
        {"F0 7E 7F 2F 0B 03 01 00 10 20 30 04 00 11 21 31 05 00 F7",
         {"0103", "10:20:30:04", "11:21:31:05"},
         0x00,
         ""},
        // sixteen inputs with the top bits in use: the high byte leads the text
        {"F0 7E 7F 2F 0B 7F 00 43 23 59 59 24 70 00 00 00 00 00 F7",
         {"80FF", "23:59:59:24", "00:00:00:00"},
         0xC3,
         ""},
        {"F0 7E 7F 2F 07 01 02 03 04 05 06 07 00 F7", {"", "", ""}, -1, "GP In Data"},
        {"F0 7E 7F 2F 03 01 02 03 00 F7", {"", "", ""}, -1, ""},
        {"F0 7E 7F 2F 00 F7", {"", "", ""}, -1, ""},
        {"F0 7E 7F 2F 08 01 02 03 04 05 06 07 00 08 00 F7", {"", "", ""}, -1, ""},
    };
    for (const auto& c : cases) {
        FakeProtocolHost host;
        host.shown = true;
        host.tcpoz = caption;
        // 55 is not the result of any row, so an output byte that was left alone can be told from
        // one that was written, even when the written value is 00.
        midisr::state().gpoutbyte = 0x55;
        sysx(c.message);
        EXPECT_EQ(host.gpo, std::vector<Gpo>{c.gpo}) << c.message;
        EXPECT_EQ(midisr::state().gpoutbyte, c.gpoutbyte < 0 ? 0x55 : c.gpoutbyte) << c.message;
        EXPECT_EQ(host.lines, QStringList{head(c.message) + c.label + " " + caption}) << c.message;
        // The report is captured before its line is logged.
        EXPECT_EQ(host.calls, (QStringList{"addgpo", "insertInputLine"})) << c.message;
    }
}

TEST(Reports, TheLogDependsOnTheShownFlagAndTheHeadOnTheListsVisibility) {
    const std::string report = "F0 7E 7F 2F 06 01 40 10 00 00 05 20 F7";
    // shown decides whether there is a line at all; listVisible only decides whether the line
    // starts with the hex head. Without the head, the line begins with the label's own leading
    // space.
    const struct {
        bool shown, listVisible;
        QStringList lines;
    } cases[] = {
        {true, true, {head(report) + " GP In/out data " + caption}},
        {true, false, {" GP In/out data " + caption}},
        {false, true, {}},
        {false, false, {}},
    };
    for (const auto& c : cases) {
        FakeProtocolHost host;
        host.shown = c.shown;
        host.listVisible = c.listVisible;
        host.tcpoz = caption;
        sysx(report);
        EXPECT_EQ(host.lines, c.lines) << c.shown << c.listVisible;
        EXPECT_EQ(host.gpo.size(), 1u) << "the report is captured either way";
    }
}

TEST(Reports, AReportCutShortThrowsBeforeItIsCaptured) {
    // The third message has a complete first group, but its count 0B puts the payload at bytes 5
    // to 15 and the message ends at byte 14. The last one has no command byte.
    for (const std::string cut : {"F0 7E 7F 2F 06 01 40 10", "F0 7E 7F 2F 06",
                                  "F0 7E 7F 2F 0B 03 01 00 10 20 30 04 00 11 F7", "F0 7E 7F"}) {
        FakeProtocolHost host;
        host.shown = true;
        EXPECT_THROW(sysx(cut), OutOfBounds) << cut;
        EXPECT_TRUE(host.gpo.empty()) << cut;
        EXPECT_TRUE(host.lines.isEmpty()) << cut;
    }
}

TEST(ConfigReplies, ValuesGoToTheirTableFromTheStartAddress) {
    // The first payload byte is the start address and the remaining n - 1 bytes are values. The
    // address is unpacked like the data: in 7F 4D with top bits 03, both bytes gain their top bit,
    // so CD goes to address 255. With n of 0 or 1 there is nothing to write, and the table is
    // still reported as updated.
    const struct {
        std::string message;
        ByteBlock midisr::State::*table;
        int start;
        std::string values;
        QString label;
    } cases[] = {
        {"F0 7E 7F 25 09 00 01 00 02 03 00 00 00 01 02 00 F7", &midisr::State::Uconfig, 0,
         "01 00 02 03 00 00 01 02", " unit config"},
        {"F0 7E 7F 25 03 06 03 01 01 F7", &midisr::State::Uconfig, 6, "03 81", " unit config"},
        {"F0 7E 7F 25 02 7F 4D 03 F7", &midisr::State::Uconfig, 255, "CD", " unit config"},
        {"F0 7E 7F 26 03 10 0A 0B 00 F7", &midisr::State::iconfig, 16, "0A 0B",
         " interface config data"},
        {"F0 7E 7F 2C 03 1F 0A 0B 00 F7", &midisr::State::mconfig, 31, "0A 0B",
         " midi config data"},
        {"F0 7E 7F 25 01 05 00 F7", &midisr::State::Uconfig, 5, "", " unit config"},
        {"F0 7E 7F 26 00 F7", &midisr::State::iconfig, 0, "", " interface config data"},
        // no value to write: a reply ending before its start address is not short
        {"F0 7E 7F 25 01", &midisr::State::Uconfig, 0, "", " unit config"},
        {"F0 7E 7F 2C 00", &midisr::State::mconfig, 0, "", " midi config data"},
    };
    for (const auto& c : cases) {
        FakeProtocolHost host;
        host.shown = true;
        host.tcpoz = caption;
        sysx(c.message);
        // Starts from default tables and changes only the addressed entries. Since all three
        // tables are compared below, a value written to the wrong table fails as well.
        midisr::State expected;
        const ByteBlock values = hexBytes(c.values);
        for (int i = 0; i < values.size(); ++i)
            (expected.*c.table).set(c.start + i, values.at(i));
        const midisr::State& s = midisr::state();
        EXPECT_EQ(s.Uconfig, expected.Uconfig) << c.message;
        EXPECT_EQ(s.iconfig, expected.iconfig) << c.message;
        EXPECT_EQ(s.mconfig, expected.mconfig) << c.message;
        EXPECT_EQ(host.updconfCalls, 1) << c.message;
        EXPECT_EQ(host.lines, QStringList{head(c.message) + c.label + " " + caption}) << c.message;
    }
}

TEST(ConfigReplies, AReplyRunningOffItsTableWritesUpToTheEndThenThrows) {
    // Values are stored one by one and are not rolled back. Start 1E is 30, so 0A, 0B and 0C fill
    // 30 to 32, the last entries of the table, and 0D throws. Start 21 is 33, already past the
    // end, so nothing is written.
    const struct {
        std::string message;
        ByteBlock midisr::State::*table;
        std::vector<int> written; // addresses that got the value 0A, 0B, ... in turn
    } cases[] = {
        {"F0 7E 7F 26 05 1E 0A 0B 0C 0D 00 F7", &midisr::State::iconfig, {30, 31, 32}},
        {"F0 7E 7F 2C 03 21 0A 0B 00 F7", &midisr::State::mconfig, {}},
        {"F0 7E 7F 25 04 7F 0A 0B 0C 08 F7", &midisr::State::Uconfig, {255, 256}},
    };
    for (const auto& c : cases) {
        FakeProtocolHost host;
        host.shown = true;
        EXPECT_THROW(sysx(c.message), OutOfBounds) << c.message;
        midisr::State expected;
        for (std::size_t i = 0; i < c.written.size(); ++i)
            (expected.*c.table).set(c.written[i], static_cast<std::uint8_t>(0x0A + i));
        EXPECT_EQ(midisr::state().*c.table, expected.*c.table) << c.message;
        // The exception leaves before the update call and the log line, although part of the reply
        // may already be in the table.
        EXPECT_EQ(host.updconfCalls, 0) << c.message;
        EXPECT_TRUE(host.lines.isEmpty()) << c.message;
    }
}

TEST(UnitMessages, OtherCommandsOnlyLogTheirLabel) {
    // An empty label still produces a line with head and caption, so unknown commands show up in
    // the log too.
    const struct {
        std::string message;
        QString label;
    } cases[] = {
        {"F0 7E 7F 21 00 F7", ""},
        {"F0 7E 7F 27 00 F7", " Sync Error"},
        {"F0 7E 7F 28 00 F7", " System Status"},
        {"F0 7E 7F 29 00 F7", " Error Message"},
        {"F0 7E 7F 2A 00 F7", " RS422 Status"},
        {"F0 7E 7F 2B 00 F7", " RS422 Rec Rdy"},
        {"F0 7E 7F 2D 00 F7", " Midi Rec Rdy"},
        {"F0 7E 7F 2E 01 05 00 F7", "Front panel LED data"},
        {"F0 7E 7F 7F 02 01 02 03 F7", " download"},
        {"F0 7E 7F 30 00 F7", ""},
        // the program's own commands, looped back
        {"F0 7E 7F 05 02 0C 01 00 F7", ""},
    };
    for (const auto& c : cases) {
        FakeProtocolHost host;
        host.shown = true;
        host.tcpoz = caption;
        sysx(c.message);
        EXPECT_EQ(host.lines, QStringList{head(c.message) + c.label + " " + caption}) << c.message;
        EXPECT_EQ(host.calls, QStringList{"insertInputLine"}) << c.message;
        // A new block of 257 bytes equals the default table, so this shows that no value was
        // stored.
        EXPECT_EQ(midisr::state().Uconfig, ByteBlock(257)) << c.message;
    }
}

TEST(UnitMessages, ADownloadStaysPackedAnd7EIsIgnoredEntirely) {
    FakeProtocolHost host;
    host.shown = true;
    // If this were unpacked, the top bits 03 would turn 01 02 into 81 82.
    ByteBlock download = hexBytes("F0 7E 7F 7F 02 01 02 03 F7");
    const ByteBlock before = download;
    midisr::parsesysx(download, download.size());
    EXPECT_EQ(download, before);

    // The same host serves the second message, so the records of the download have to go first.
    host.lines.clear();
    host.calls.clear();
    ByteBlock ignored = hexBytes("F0 7E 7F 7E 02 01 02 03 F7");
    midisr::parsesysx(ignored, ignored.size());
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_EQ(ignored, hexBytes("F0 7E 7F 7E 02 01 02 03 F7"));
}

TEST(FullTimeCode, SetsTheDisplayAndTheRate) {
    // The hour byte carries the rate in bits 5 and 6 and the hour in the low five bits: 61 is rate
    // 3 and hour 1, 37 is rate 1 and hour 23. The fields are plain binary, so 3B shows as 59,
    // unlike the times in the reports above, whose hex digits are shown as they stand. The last
    // row shows that neither device id 00 nor 7F in the fifth byte prevents decoding.
    const struct {
        std::string message;
        QString text;
        int rate;
    } cases[] = {
        {"F0 7F 7F 01 01 61 02 03 04 F7", "01:02:03:04", 3},
        {"F0 7F 7F 01 01 01 02 03 04 F7", "01:02:03:04", 0},
        {"F0 7F 7F 01 01 37 3B 3B 18 F7", "23:59:59:24", 1},
        {"F0 7F 00 01 7F 57 00 00 00 F7", "23:00:00:00", 2},
    };
    for (const auto& c : cases) {
        FakeProtocolHost host;
        host.shown = true;
        sysx(c.message);
        EXPECT_EQ(host.tcpoz, c.text) << c.message;
        EXPECT_EQ(host.dispstdCalls, std::vector<int>{c.rate}) << c.message;
        EXPECT_EQ(host.lines, QStringList{head(c.message) + " Full Position"}) << c.message;
        EXPECT_EQ(host.calls, (QStringList{"setTcpozCaption", "dispstd", "insertInputLine"}));
    }
}

TEST(FullTimeCode, OtherUniversalRealTimeMessagesAreOnlyLogged) {
    const struct {
        std::string message;
        QString label;
    } cases[] = {
        {"F0 7F 7F 06 02 F7", " MMC Command"},
        {"F0 7F 7F 07 01 00 F7", " Midi Tally"},
        {"F0 7F 7F 02 01 F7", ""},
    };
    for (const auto& c : cases) {
        FakeProtocolHost host;
        host.shown = true;
        host.tcpoz = caption;
        sysx(c.message);
        // The caption is set here but must not appear: real-time lines end with their label.
        EXPECT_EQ(host.lines, QStringList{head(c.message) + c.label}) << c.message;
        EXPECT_TRUE(host.tcpozWrites.isEmpty() && host.dispstdCalls.empty()) << c.message;
    }
}

TEST(FullTimeCode, CutShortThrowsBeforeTheDisplayChanges) {
    FakeProtocolHost host;
    host.shown = true;
    // Only the frames byte is missing. Hours, minutes and seconds are there, yet the display must
    // not take them.
    EXPECT_THROW(sysx("F0 7F 7F 01 01 61 02 03"), OutOfBounds);
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST(ForeignMessages, AreLoggedByTheirHeadOnlyExcept00And7D) {
    const struct {
        std::string message;
        bool logged;
    } cases[] = {
        {"F0 43 10 4C 00 F7", true},
        {"F0 41 10 42 12 F7", true},
        {"F0 00 20 33 01 F7", false},
        {"F0 7D 01 F7", false},
    };
    for (const auto& c : cases) {
        for (bool shown : {true, false}) {
            FakeProtocolHost host;
            host.shown = shown;
            sysx(c.message);
            // A logged foreign message has neither label nor caption, so its line is the bare
            // head.
            const QStringList expected =
                c.logged && shown ? QStringList{head(c.message)} : QStringList{};
            EXPECT_EQ(host.lines, expected) << c.message << shown;
            EXPECT_EQ(host.calls.size(), expected.size()) << c.message;
        }
    }
}
