/*
 * Checks the bytes sent to the unit for its clock and its record tally, and the file name made for
 * an automatic edit list. The pure functions are tested on their own with tables of times and
 * bytes. Two further tests send their results through mb7esend and compare the complete messages
 * that FakeProtocolHost collected.
 */
#include "capture/logic/UnitBytes.h"

#include <QDateTime>
#include <gtest/gtest.h>

#include "capture/logic/AutoEdlName.h"
#include "protocol/midisr_commands.h"
#include "protocol/midisr_state.h"
#include "tests/capture/logic/CaptureRowsFixture.h"
#include "tests/protocol/HexBytes.h"
#include "tests/support/FakeProtocolHost.h"

namespace {

using namespace kestrane::capture;

QDateTime at(int y, int mo, int d, int h, int mi, int s = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

TEST(ClockBytes, PackedBcdFromTheHourToTheDayOfTheWeek) {
    // The order is hour, minute, second, year, month, day and day of the week, with two decimal
    // digits in each byte, so 24 is sent as 0x24. The year keeps its last two digits. The week
    // counts from Sunday as 1 to Saturday as 7, unlike Qt, where Monday is 1.
    struct Case {
        QDateTime when;
        const char* bytes;
    } const cases[] = {
        {at(2018, 3, 26, 9, 24, 21), "09 24 21 18 03 26 02"},  // a Monday
        {at(2018, 4, 1, 0, 0, 0), "00 00 00 18 04 01 01"},     // a Sunday
        {at(2018, 3, 31, 23, 59, 59), "23 59 59 18 03 31 07"}, // a Saturday
        {at(2099, 12, 31, 12, 5, 9), "12 05 09 99 12 31 05"},  // a Thursday
        {at(2000, 1, 1, 1, 1, 1), "01 01 01 00 01 01 07"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clockBytes(c.when), hexBytes(c.bytes)) << c.when.toString().toStdString();
}

TEST(ClockBytes, SentAsTheClockCommand) {
    kestrane::test::FakeProtocolHost host;
    midisr::mb7esend(kClockCommand, clockBytes(at(2018, 3, 26, 9, 24, 21)));
    ASSERT_EQ(host.sent.size(), 1u);
    // MIDI data bytes must stay below 0x80, so the top bits of the seven bytes travel in one extra
    // byte after them. It is 00 here because none of them has bit 7 set.
    EXPECT_EQ(host.sent[0], hexBytes("F0 7E 7F 0F 07 09 24 21 18 03 26 02 00 F7"));
}

TEST(RecordTally, Bit7FollowsTheRecordStateTheOthersTheLastReport) {
    // The lower seven bits pass through and bit 7 is replaced: 0x05 while recording gives 0x85,
    // and 0xFF while not recording gives 0x7F.
    struct Case {
        std::uint8_t gpoutbyte;
        bool recording;
        std::uint8_t tally;
    } const cases[] = {
        {0x05, true, 0x85}, {0x85, false, 0x05}, {0x85, true, 0x85},
        {0x00, true, 0x80}, {0xFF, false, 0x7F}, {0x7F, true, 0xFF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(recordTally(c.gpoutbyte, c.recording), c.tally)
            << int(c.gpoutbyte) << " " << c.recording;
        EXPECT_EQ(tallyPayload(c.gpoutbyte, c.recording), kestrane::ByteBlock{c.tally});
    }
}

TEST(RecordTally, OnThenOffAsTheUnitReportsItsOutputs) {
    kestrane::test::FakeProtocolHost host;
    midisr::state().gpoutbyte = 0x05;
    midisr::mb7esend(kTallyCommand, tallyPayload(midisr::state().gpoutbyte, true));
    midisr::state().gpoutbyte = 0x85; // the unit's next report shows output 8 on
    // The report already has bit 7 set, so the off message depends on that bit being cleared and
    // not just left alone.
    midisr::mb7esend(kTallyCommand, tallyPayload(midisr::state().gpoutbyte, false));
    ASSERT_EQ(host.sent.size(), 2u);
    EXPECT_EQ(host.sent[0], hexBytes("F0 7E 7F 0C 01 05 01 F7")) << "85 packed";
    EXPECT_EQ(host.sent[1], hexBytes("F0 7E 7F 0C 01 05 00 F7"));
}

TEST(AutoEdlName, FolderProjectAndTheMomentWithoutLeadingZeros) {
    // The folder is put in front as it is, so it has to bring its own slash at the end. Seconds
    // are left out: 9:05:59 and 9:05:00 both end in 9_5, and two names made within one minute are
    // the same. The project "100%1" shows that a placeholder in the name is not filled in by a
    // later argument.
    struct Case {
        const char* fpath;
        const char* project;
        QDateTime when;
        const char* name;
    } const cases[] = {
        {"", "Show", at(2018, 3, 26, 9, 5), "Show_18_3_26_9_5.EDL"},
        {"/Users/op/EDL/", "Show", at(2018, 3, 26, 9, 5, 59), "/Users/op/EDL/Show_18_3_26_9_5.EDL"},
        {"/x/", "", at(2019, 12, 31, 23, 59), "/x/_19_12_31_23_59.EDL"},
        {"/x/", "Late Show", at(2020, 1, 1, 0, 0), "/x/Late Show_20_1_1_0_0.EDL"},
        {"/x/", "100%1", at(2021, 10, 10, 10, 10), "/x/100%1_21_10_10_10_10.EDL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(autoEdlName(c.fpath, c.project, c.when), c.name) << c.name;
}

} // namespace
