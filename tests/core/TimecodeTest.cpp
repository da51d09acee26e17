/*
 * Checks the conversion between frame counts and timecode text in four standards: 0 counts 25
 * frames a second, 1 counts 30, 2 counts 24, and 3 counts 30 but skips some frame numbers. Fixed
 * examples cover the edges, and a full day is then run against a separate counter. The step
 * functions read the current standard from shared state, whereas the add and subtract functions
 * are given one. Selecting a standard also stores it in the settings.
 */
#include <gtest/gtest.h>

#include <climits>

#include <QFile>
#include <QTemporaryDir>

#include "core/config.h"
#include "core/qxsr.h"

namespace {

// Both states are reset because selecting a standard writes to the settings too, and either would
// otherwise carry over into the next test.
class Timecode : public ::testing::Test {
protected:
    void SetUp() override {
        qxsr::resetState();
        config::resetState();
    }
    void TearDown() override {
        qxsr::resetState();
        config::resetState();
    }
};

struct CountCase {
    int frames;
    int standard;
    const char* text;
};

} // namespace

TEST_F(Timecode, CountsAsTextInEveryStandard) {
    // In standard 3 a minute starts at frame 02 unless its number divides by ten. The first minute
    // thus has 1800 frames and the next nine 1798 each, which makes 17982 for ten minutes, 107892
    // for an hour and 2589408 for a day. Counts outside the day wrap, so -1 is its last frame, and
    // an unknown standard gives zeros.
    const CountCase cases[] = {
        {0, 0, "00:00:00:00"},
        {-1, 0, "23:59:59:24"},
        {-1, 1, "23:59:59:29"},
        {-1, 2, "23:59:59:23"},
        {-1, 3, "23:59:59;29"},
        {90000, 0, "01:00:00:00"},
        {2160000, 0, "00:00:00:00"},
        {108000 + 1800 + 30 + 1, 1, "01:01:01:01"},
        {86400 + 1440 + 24 + 1, 2, "01:01:01:01"},
        {29, 3, "00:00:00;29"},
        {30, 3, "00:00:01;00"},
        {1799, 3, "00:00:59;29"},
        {1800, 3, "00:01:00;02"},
        {3597, 3, "00:01:59;29"},
        {17982 - 1, 3, "00:09:59;29"},
        {17982, 3, "00:10:00;00"},
        {107892, 3, "01:00:00;00"},
        {2589408 - 1, 3, "23:59:59;29"},
        {-2160000, 0, "00:00:00:00"},
        // Below minus one day the count still wraps into the day.
        {-2160001, 0, "23:59:59:24"},
        {-3 * 2589408 - 30, 3, "23:59:59;00"},
        {INT_MIN, 2, "08:51:54:16"},
        {INT_MAX, 0, "04:55:45:22"},
        {5, 4, "00:00:00:00"},
        {5, -1, "00:00:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qxsr::frms2str(c.frames, c.standard), QString::fromLatin1(c.text))
            << c.frames << " in " << c.standard;
}

TEST_F(Timecode, TextAsCountReadsByCharacterPositions) {
    // Fields are not limited to their usual range: 75 minutes count as 75 * 1500 frames. A lone 5
    // is read both as hours and as frames, giving 5 * 90000 + 5.
    const CountCase cases[] = {
        {0, 0, ""},
        {10 * 90000 + 20 * 1500 + 30 * 25 + 40, 0, "10203040"},
        {75 * 1500, 0, "00:75:00:00"},
        {1798, 3, "00:01:00;00"}, // a skipped frame number
        {1799, 3, "00:01:00;01"},
        {17982 + 9 * 1798 + 2, 3, "00:19:00;02"},
        {3600 * 30 + 4, 1, "01-00-00x04"}, // separators are not looked at
        {5 * 90000 + 5, 0, "5"},
        {2 * 90000 + 3 * 1500 + 4 * 25 + 5, 0, " 2: 3: 4: 5"},
        {0, 4, "01:02:03:04"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qxsr::str2frms(QString::fromLatin1(c.text), c.standard), c.frames)
            << c.text << " in " << c.standard;
    // The 40 frames make one second and 15 frames at 25 a second, so the way back shows 31
    // seconds. Likewise the skipped 00:01:00;00 becomes count 1798, whose proper text is
    // 00:00:59;28.
    EXPECT_EQ(qxsr::frms2str(qxsr::str2frms("10203040", 0), 0), "10:20:31:15");
    EXPECT_EQ(qxsr::frms2str(qxsr::str2frms("00:01:00;00", 3), 3), "00:00:59;28");
    EXPECT_EQ(qxsr::tc2frm(1, 2, 3, 4, -1), 0);
}

// Every count of a day comes back from its text, and the texts of consecutive
// counts are consecutive, counted independently of the converter.
TEST_F(Timecode, EveryCountOfADaySurvivesAndCountsUp) {
    for (int standard = 0; standard < 4; ++standard) {
        const bool drop = standard == 3;
        const int fps = standard == 0 ? 25 : standard == 2 ? 24 : 30;
        int h = 0, m = 0, s = 0, f = 0;
        const int day = qxsr::framesPerDay(standard);
        int mismatches = 0;
        // Giving up after five mismatches keeps a broken converter from printing a failure for
        // each of some two million counts.
        for (int count = 0; count < day && mismatches < 5; ++count) {
            const QString text = qxsr::frms2str(count, standard);
            // The array has no terminating zero, so the views below need the length of 11.
            const char16_t expected[] = {
                char16_t(u'0' + h / 10), char16_t(u'0' + h % 10), u':',
                char16_t(u'0' + m / 10), char16_t(u'0' + m % 10), u':',
                char16_t(u'0' + s / 10), char16_t(u'0' + s % 10), drop ? u';' : u':',
                char16_t(u'0' + f / 10), char16_t(u'0' + f % 10)};
            if (text != QStringView(expected, 11) || qxsr::str2frms(text, standard) != count) {
                ++mismatches;
                ADD_FAILURE() << count << " in " << standard << ": " << text.toStdString()
                              << " expected " << QStringView(expected, 11).toString().toStdString();
            }
            if (++f == fps) {
                f = 0;
                if (++s == 60) {
                    s = 0;
                    if (++m == 60) {
                        m = 0;
                        ++h;
                    }
                    // This runs only when a minute begins: entering minute 1 the frame starts at
                    // 2, while entering minute 10, or minute 0 of a new hour, leaves it at 0.
                    if (drop && m % 10 != 0)
                        f = 2;
                }
            }
        }
        // Standing at 24:00 after the last count shows that framesPerDay covers exactly one day.
        EXPECT_EQ(h, 24) << standard;
        EXPECT_EQ(m, 0) << standard;
    }
}

TEST_F(Timecode, StepsByFramesAcrossTheDayAndDroppedNumbers) {
    const struct {
        int sysstd;
        QString (*step)(const QString&);
        const char* text;
        const char* expected;
    } cases[] = {
        {0, qxsr::dectcstr, "00:00:00:00", "23:59:59:24"},
        {0, qxsr::inctcstr, "23:59:59:24", "00:00:00:00"},
        {3, qxsr::inctcstr, "00:00:59;29", "00:01:00;02"},
        {3, qxsr::dectcstr, "00:01:00;02", "00:00:59;29"},
        {3, qxsr::inctcstr, "00:09:59;29", "00:10:00;00"},
        {3, qxsr::inctcstr, "00:00:00:05", "00:00:00;06"},
        {0, qxsr::inctcstr, "00:00:00;05", "00:00:00:06"},
        {1, qxsr::inctcstr, "00:00:59:29", "00:01:00:00"},
        {2, qxsr::dectcstr, "01:00:00:00", "00:59:59:23"},
    };
    for (const auto& c : cases) {
        // The step functions take no standard, so it must be set before the call. It also decides
        // the separator of the result: in standard 3 the text 00:00:00:05 comes back as
        // 00:00:00;06.
        qxsr::state().sysstd = c.sysstd;
        EXPECT_EQ(c.step(QString::fromLatin1(c.text)), QString::fromLatin1(c.expected))
            << c.text << " in " << c.sysstd;
    }
}

TEST_F(Timecode, AddsAndSubtractsFramesInTheGivenStandard) {
    qxsr::state().sysstd = 2; // the given standard counts, not the current one
    EXPECT_EQ(qxsr::tcstrplusa("00:59:59:24", 1, 0), "01:00:00:00");
    EXPECT_EQ(qxsr::tcstrplusa("23:00:00;00", 107892 + 1, 3), "00:00:00;01");
    EXPECT_EQ(qxsr::tcstrsuba("00:00:00:00", 30, 1), "23:59:59:00");
    EXPECT_EQ(qxsr::tcstrsuba("00:10:00;00", 1, 3), "00:09:59;29");
    EXPECT_EQ(qxsr::tcstrplusa("00:00:00:00", -25, 0), "23:59:59:00");
    // The negated INT_MIN does not fit in an int. The expected text is 2147483648 frames less 994
    // whole days of 2160000, which leaves 443648.
    EXPECT_EQ(qxsr::tcstrsuba("00:00:00:00", INT_MIN, 0), "04:55:45:23");
    EXPECT_EQ(qxsr::tcstrplusa("00:00:00:00", 5, 7), "00:00:00:00");
}

TEST_F(Timecode, SelectingTheStandardStoresItOnlyOnAChange) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    config::initconfig("vorlap2", dir.path());
    const QString file = config::state().filename;

    // The reset state already has standard 0, so this returns true and stores nothing; false means
    // that the standard was changed.
    EXPECT_TRUE(qxsr::setsysstd(0));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(config::findconfig("sysstd"), 0);
    EXPECT_FALSE(config::state().cfound);

    // Standard 0 comes last because it is the starting one and would be no change if it came
    // first.
    const struct {
        int n;
        const char* label;
    } cases[] = {{3, "Drop"}, {1, "NonD"}, {2, "24fps"}, {0, "25fps"}};
    for (const auto& c : cases) {
        EXPECT_FALSE(qxsr::setsysstd(c.n));
        EXPECT_EQ(qxsr::state().sysstd, c.n);
        EXPECT_EQ(qxsr::state().stdstr, c.label);
        EXPECT_EQ(config::getint("sysstd"), c.n);
        EXPECT_EQ(config::getstring("stdstr"), c.label);
        EXPECT_TRUE(qxsr::setsysstd(c.n));
    }
    // After four changes the same two pairs are still in use, the number first and its label
    // second, with their keys at places 0 and 2.
    const auto& pairs = config::state().parray;
    EXPECT_EQ(pairs[0], "sysstd");
    EXPECT_EQ(pairs[2], "stdstr");
    EXPECT_TRUE(QFile::exists(file));
}
