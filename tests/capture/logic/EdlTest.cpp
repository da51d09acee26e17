/*
 * Checks how capture rows turn into the text lines of an edit decision list. A set bit in a row's
 * camera cell means that camera is on; edlLines writes an event once the bit goes off again,
 * taking the start times from the row that set it and the end times from the row that cleared it.
 * The helper events checks the two header lines on each call and returns the rest, so the event
 * tests compare only what the rows gave. The last test covers cameraBits, which reads the camera
 * cell as a number.
 */
#include "capture/logic/Edl.h"

#include <gtest/gtest.h>

#include <vector>

#include "capture/logic/CameraBits.h"
#include "tests/capture/logic/CaptureRowsFixture.h"

namespace {

using kestrane::capture::edlLines;
using kestrane::capture::EdlTitle;
using kestrane::capture::ReelNames;
using kestrane::test::Capture;
using kestrane::test::captureRows;

ReelNames defaultReels() {
    ReelNames reels;
    // Reel names count from 1 and bits from 0, so bit 0 belongs to Reel1 and bit 15 to Reel16.
    for (int j = 0; j < kestrane::capture::kCameraCount; ++j)
        reels[static_cast<std::size_t>(j)] = QStringLiteral("Reel%1").arg(j + 1);
    return reels;
}

const EdlTitle kTitle{"Show", "Monday, 26 March 2018", "09:05:00"};
const QString kTitleLine = "TITLE:   QX Kestrane Show Monday, 26 March 2018 09:05:00";

// The lines after the two header lines.
QStringList events(const CaptureRows& rows, const ReelNames& reels = defaultReels()) {
    QStringList lines = edlLines(rows, reels, kTitle);
    // This check does not stop the helper. A list that is too short still goes on, since value()
    // gives an empty string for a missing line and mid() an empty list, and the test fails instead
    // of crashing.
    EXPECT_GE(lines.size(), 2);
    EXPECT_EQ(lines.value(0), kTitleLine);
    EXPECT_EQ(lines.value(1), "FCM: EBU");
    return lines.mid(2);
}

TEST(EdlTitle, ProductProjectDateAndTimeSeparatedByOneBlank) {
    const CaptureRows none;
    EXPECT_EQ(edlLines(none, defaultReels(), kTitle), (QStringList{kTitleLine, "FCM: EBU"}));
    EXPECT_EQ(edlLines(none, defaultReels(), {"", "D", "T"}).value(0), "TITLE:   QX Kestrane  D T")
        << "an empty project leaves two blanks in a row";
}

TEST(EdlEvents, SpansOfEachCameraBit) {
    // An event line holds the number, the reel, the reader times of the opening and closing row,
    // then their times of day. Events are numbered in the order they close, not the order they
    // open: with 0003, 0001, 0000 bit 1 goes off first, so Reel2 becomes 0001 and Reel1 0002. Bits
    // that go off on one row are written from the lowest up. A bit still set on the last row gives
    // no event.
    struct Case {
        const char* name;
        CaptureRows rows;
        QStringList events;
    };
    // The comment line joins the comments of the rows from the opening to the closing one with a
    // blank between them, then trims the ends. "A", "" and "B" give "A  B" with two blanks; "  A "
    // and " B  " give "A   B" with three. On a cut the same row closes one event and opens
    // another, so its comment goes to both. When nothing is left after trimming, the line is left
    // out.
    const Case cases[] = {
        {"EmptyList", captureRows({}), {}},
        {"OneCamera",
         captureRows({{"0001", "10:00:00:00", "11:00:00:00", ""},
                      {"0001", "10:00:02:00", "11:00:02:00", ""},
                      {"0000", "10:00:05:00", "11:00:05:00", ""}}),
         {"0001 Reel1 AA/V      C        10:00:00:00 10:00:05:00 11:00:00:00 11:00:05:00 "}},
        {"OpenAtTheEndIsNotWritten",
         captureRows({{"0001", "r0", "t0", "A"}, {"0001", "r1", "t1", ""}}),
         {}},
        {"TwoCamerasEndingOnDifferentRows",
         captureRows(
             {{"0003", "r0", "t0", "X"}, {"0001", "r1", "t1", ""}, {"0000", "r2", "t2", ""}}),
         {"0001 Reel2 AA/V      C        r0 r1 t0 t1 ", "* X",
          "0002 Reel1 AA/V      C        r0 r2 t0 t2 ", "* X"}},
        {"EndingOnOneRowGoByCameraBit",
         captureRows({{"0005", "r0", "t0", ""}, {"0", "r1", "t1", ""}}),
         {"0001 Reel1 AA/V      C        r0 r1 t0 t1 ",
          "0002 Reel3 AA/V      C        r0 r1 t0 t1 "}},
        {"ACutGivesTheCutRowsCommentToBoth",
         captureRows({{"0001", "r0", "t0", ""}, {"0002", "r1", "t1", "cut"}, {"", "r2", "t2", ""}}),
         {"0001 Reel1 AA/V      C        r0 r1 t0 t1 ", "* cut",
          "0002 Reel2 AA/V      C        r1 r2 t1 t2 ", "* cut"}},
        {"CommentsKeepInnerBlanks",
         captureRows(
             {{"0001", "r0", "t0", "A"}, {"0001", "r1", "t1", ""}, {"0000", "r2", "t2", "B"}}),
         {"0001 Reel1 AA/V      C        r0 r2 t0 t2 ", "* A  B"}},
        {"CommentsTrimmedAtTheEndsOnly",
         captureRows({{"0001", "r0", "t0", "  A "}, {"0000", "r1", "t1", " B  "}}),
         {"0001 Reel1 AA/V      C        r0 r1 t0 t1 ", "* A   B"}},
        {"AllEmptyCommentsGiveNoCommentLine",
         captureRows(
             {{"0001", "r0", "t0", ""}, {"0001", "r1", "t1", " "}, {"0000", "r2", "t2", ""}}),
         {"0001 Reel1 AA/V      C        r0 r2 t0 t2 "}},
        {"CameraBitsAbove15Ignored",
         captureRows(
             {{"10001", "r0", "t0", ""}, {"F0000", "r1", "t1", ""}, {"FFFF0000", "r2", "t2", ""}}),
         {"0001 Reel1 AA/V      C        r0 r1 t0 t1 "}},
        {"Camera16",
         captureRows({{"8000", "r0", "t0", ""}, {"0000", "r1", "t1", ""}}),
         {"0001 Reel16 AA/V      C        r0 r1 t0 t1 "}},
        {"CameraTextWithoutDigitsClosesEveryEvent",
         captureRows({{"ffff", "r0", "t0", ""}, {"xyz", "r1", "t1", ""}}),
         [] {
             QStringList lines;
             // The row ffff opens all 16 bits and xyz reads as 0, so one row closes 16 events at
             // once.
             for (int j = 1; j <= 16; ++j)
                 lines << QStringLiteral("%1 Reel%2 AA/V      C        r0 r1 t0 t1 ")
                              .arg(j, 4, 10, QLatin1Char('0'))
                              .arg(j);
             return lines;
         }()},
        {"TimecodesCopiedAsHeld",
         captureRows({{"1", "00:00:59;29", "", ""}, {"0", " odd ", "x", ""}}),
         {"0001 Reel1 AA/V      C        00:00:59;29  odd   x "}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(events(c.rows), c.events) << c.name;
}

TEST(EdlEvents, ReelNamesWrittenAsTheListHoldsThem) {
    ReelNames reels = defaultReels();
    reels[0] = "Camera One";
    reels[1] = "";
    // 0003 sets the bits 0 and 1, so both changed reel names are used; the empty one leaves two
    // blanks in a row.
    const CaptureRows rows = captureRows({{"0003", "r0", "t0", ""}, {"0000", "r1", "t1", ""}});
    EXPECT_EQ(events(rows, reels), (QStringList{"0001 Camera One AA/V      C        r0 r1 t0 t1 ",
                                                "0002  AA/V      C        r0 r1 t0 t1 "}));
}

TEST(EdlEvents, NumbersKeepFourDigitsUpTo9999AndGrowAfter) {
    CaptureRows rows;
    // Each pair of rows switches camera 1 on and off, which gives one event without a comment
    // line, so lines[n] is event n + 1.
    for (int i = 0; i < 10001; ++i) {
        rows.appendLine(QStringLiteral("%1,1,r,t,").arg(2 * i));
        rows.appendLine(QStringLiteral("%1,0,r,t,").arg(2 * i + 1));
    }
    const QStringList lines = events(rows);
    ASSERT_EQ(lines.size(), 10001);
    EXPECT_TRUE(lines[0].startsWith("0001 Reel1 ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[9998].startsWith("9999 Reel1 ")) << lines[9998].toStdString();
    EXPECT_TRUE(lines[9999].startsWith("10000 Reel1 ")) << lines[9999].toStdString();
    EXPECT_TRUE(lines[10000].startsWith("10001 Reel1 ")) << lines[10000].toStdString();
}

TEST(CameraBits, ReadAsHexadecimalLikeEveryNumber) {
    // Reading stops at the first character that is no hexadecimal digit: "12 34" gives 0x12, and a
    // leading blank gives 0. Leading zeros do not count towards an overflow, and ffffffff ends at
    // the largest int.
    struct Case {
        const char* text;
        int bits;
    } const cases[] = {
        {"0001", 1},      {"00ff", 0xFF},
        {"8000", 0x8000}, {"", 0},
        {"zz", 0},        {" 0001", 0},
        {"12 34", 0x12},  {"ffffffff", 0x7FFFFFFF},
        {"0001x", 1},     {"0000000000000000000000000000000001", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kestrane::capture::cameraBits(QString(c.text)), c.bits) << '"' << c.text << '"';
}

} // namespace
