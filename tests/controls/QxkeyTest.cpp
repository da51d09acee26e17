/*
 * Exercises a push button through mouse events, its setters and its rendered pixels. A press sets
 * kdown and raises mousedown1; the release clears it and raises action, then mouseup1 with the
 * position. Repaint requests go through the virtual Invalidate, which a counting subclass
 * overrides, so that needless repaints are noticed. Opening happens once, by open() or the first
 * show(), and derives the text size, so a different size has to be written afterwards.
 */
#include "controls/qxkey.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

namespace {

// Counts the key's repaint requests, which all go through Invalidate.
class CountingKey : public qxkey {
public:
    int invalidations = 0;
    void Invalidate(bool erase) override {
        ++invalidations;
        qxkey::Invalidate(erase);
    }
};

// The key as a window shows it: a 120 x 25 key opened and painted.
struct ShownKey : ::testing::Test {
    CountingKey key;
    void SetUp() override {
        key.resize(120, 25);
        key.show();
        // Opening may ask for repaints too, so counting starts after it.
        key.invalidations = 0;
    }
};

TEST_F(ShownKey, PressAndReleaseRaiseTheEventsInOrderAroundKdown) {
    QStringList events;
    QObject::connect(&key, &qxkey::mousedown1,
                     [&] { events << QStringLiteral("mousedown1 kdown=%1").arg(key.kdown); });
    QObject::connect(&key, &qxkey::action,
                     [&] { events << QStringLiteral("action kdown=%1").arg(key.kdown); });
    QObject::connect(&key, &qxkey::mouseup1, [&](int x, int y) {
        events << QStringLiteral("mouseup1 %1,%2").arg(x).arg(y);
    });

    QTest::mousePress(&key, Qt::LeftButton, {}, QPoint(10, 12));
    ASSERT_EQ(events, QStringList{"mousedown1 kdown=1"});
    EXPECT_EQ(key.invalidations, 1);

    QTest::mouseRelease(&key, Qt::LeftButton, {}, QPoint(30, 8));
    EXPECT_EQ(events, (QStringList{"mousedown1 kdown=1", "action kdown=0", "mouseup1 30,8"}));
    EXPECT_EQ(key.invalidations, 2);
    EXPECT_FALSE(key.lit) << "pressing alone never lights the key";
}

TEST_F(ShownKey, ReleaseOutsideTheKeyStillActsAndReportsTheOutsidePosition) {
    QStringList events;
    QObject::connect(&key, &qxkey::action, [&] { events << "action"; });
    QObject::connect(&key, &qxkey::mouseup1, [&](int x, int y) {
        events << QStringLiteral("mouseup1 %1,%2").arg(x).arg(y);
    });

    QTest::mousePress(&key, Qt::LeftButton, {}, QPoint(60, 12));
    QTest::mouseRelease(&key, Qt::LeftButton, {}, QPoint(-40, 300));
    EXPECT_EQ(events, (QStringList{"action", "mouseup1 -40,300"}));
    EXPECT_FALSE(key.kdown);
}

TEST_F(ShownKey, SetcaptionIgnoresAChangeOfLetterCaseOnly) {
    key.caption = "Record";
    // The cases build on each other. "RECORD" differs from "Record" in letter case only, so the
    // old spelling stays; the empty caption then replaces "Stop" and counts as a change like any
    // other.
    struct Case {
        const char* text;
        const char* caption;
        int invalidations;
    } cases[] = {
        {"RECORD", "Record", 0},
        {"record", "Record", 0},
        {"Record", "Record", 0},
        {"Stop", "Stop", 1},
        {"", "", 1},
    };
    for (const Case& c : cases) {
        key.invalidations = 0;
        key.setcaption(c.text);
        EXPECT_EQ(key.caption, c.caption) << c.text;
        EXPECT_EQ(key.invalidations, c.invalidations) << c.text;
    }
}

TEST_F(ShownKey, SetcolorKnowsRedAndLimeInAnyCaseAndAlwaysRepaints) {
    struct Case {
        const char* name;
        QColor expected;
    } cases[] = {
        {"red", QColor(0xFF0000)},  {"Red", QColor(0xFF0000)},   {"Lime", QColor(0x00FF00)},
        {"LIME", QColor(0x00FF00)}, {"green", QColor(0x123456)}, {"", QColor(0x123456)},
        {"red ", QColor(0x123456)},
    };
    for (const Case& c : cases) {
        // Each case starts from a colour that no name stands for, so an unknown name such as
        // "green", or "red " with its space, is seen to leave litcolor alone.
        key.litcolor = QColor(0x123456);
        key.lit = false;
        key.invalidations = 0;
        key.setcolor(c.name);
        EXPECT_EQ(key.litcolor, c.expected) << c.name;
        EXPECT_EQ(key.invalidations, 1) << c.name;
    }
}

TEST_F(ShownKey, SetlitRepaintsOnlyOnAChangeAndToglitAlways) {
    key.setlit(false);
    EXPECT_EQ(key.invalidations, 0);
    key.setlit(true);
    EXPECT_TRUE(key.lit);
    EXPECT_EQ(key.invalidations, 1);
    key.Toglit();
    key.Toglit();
    // Two toggles bring the key back to lit but cost a repaint each, so the count goes from 1 to
    // 3.
    EXPECT_TRUE(key.lit);
    EXPECT_EQ(key.invalidations, 3);
}

TEST(QxkeyOpen, TextSizeComesFromTheHeightWhateverTheLayoutGave) {
    // The pairs fit height * 4 / 7 cut to a whole number: 26 gives 14.86, so 14.
    const std::pair<int, int> cases[] = {{21, 12}, {25, 14}, {26, 14}, {30, 17}, {6, 3}};
    for (const auto& [height, size] : cases) {
        qxkey key;
        key.resize(80, height);
        key.textsize = 40;
        int sizeAtOpen1 = -1;
        // The size is read inside the signal, because handlers of open1 must already find the
        // derived value.
        QObject::connect(&key, &qxkey::open1, [&] { sizeAtOpen1 = key.textsize; });
        key.show();
        EXPECT_EQ(sizeAtOpen1, size) << "height " << height;
    }
}

TEST(QxkeyOpen, OpensOnceWhetherTheWindowOpensItOrItIsShown) {
    qxkey key;
    key.resize(80, 21);
    QSignalSpy opens(&key, &qxkey::open1);
    key.open();
    key.textsize = 20; // a window that wants another size writes it after the open
    // A second opening would set the size back to 12 for height 21, so the surviving 20 shows that
    // show() did not open the key again.
    key.show();
    key.hide();
    key.show();
    EXPECT_EQ(opens.count(), 1);
    EXPECT_EQ(key.textsize, 20);
}

// Fill and ring as the key paints them, read back from the rendered key.
TEST_F(ShownKey, FillAndRingColoursFollowLitAndPressed) {
    const QRgb unlitFill = 0x244F6E, ring = 0x4983B1, white = 0xFFFFFF;
    const int W = key.width(), H = key.height();
    struct Probe {
        // Ring points sit at the middle of each edge, away from the rounded corners; fill points
        // lie 3 pixels in, inside the ring.
        int x, y;
    } const ringPoints[] = {{W / 2, 0}, {W / 2, H - 1}, {0, H / 2}, {W - 1, H / 2}},
            fillPoints[] = {{3, H / 2}, {W - 4, H / 2}, {W / 2, 3}, {W / 2, H - 4}};

    auto expectKey = [&](QRgb fill, QRgb ringColour, const char* state) {
        const QImage img = key.grab().toImage();
        for (const Probe& p : ringPoints)
            EXPECT_EQ(img.pixel(p.x, p.y) & 0xFFFFFF, ringColour)
                << state << " ring " << p.x << "," << p.y;
        for (const Probe& p : fillPoints)
            EXPECT_EQ(img.pixel(p.x, p.y) & 0xFFFFFF, fill)
                << state << " fill " << p.x << "," << p.y;
    };

    expectKey(unlitFill, ring, "unlit");
    key.litcolor = QColor(0xFF0000);
    key.setlit(true);
    expectKey(0xFF0000, ring, "lit");
    QTest::mousePress(&key, Qt::LeftButton, {}, QPoint(5, 5));
    expectKey(0xFF0000, white, "lit and pressed");
    QTest::mouseRelease(&key, Qt::LeftButton, {}, QPoint(500, 5));
    expectKey(0xFF0000, ring, "released outside");
}

// The white ink inside the key's fill, leaving out the rounded corners where
// the parent's background shows through.
QRect captionInk(qxkey& key) {
    const QImage img = key.grab().toImage();
    const QRect fill(3, 3, key.width() - 6, key.height() - 6);
    const QRect withoutCornersH = fill.adjusted(4, 0, -4, 0);
    const QRect withoutCornersV = fill.adjusted(0, 4, 0, -4);
    QRect ink;
    for (int y = fill.top(); y <= fill.bottom(); ++y)
        for (int x = fill.left(); x <= fill.right(); ++x) {
            const QPoint p(x, y);
            // A point is skipped only if it lies outside both strips, which leaves out the four 4
            // x 4 corners of the fill.
            if (!withoutCornersH.contains(p) && !withoutCornersV.contains(p))
                continue;
            // qGray gives 255 for white and about 69 for the unlit fill, so 200 picks out the
            // letters.
            if (qGray(img.pixel(p)) > 200)
                ink |= QRect(p, QSize(1, 1));
        }
    return ink;
}

TEST_F(ShownKey, AnEmptyCaptionDrawsOnlyFillAndRing) {
    key.caption.clear();
    EXPECT_TRUE(captionInk(key).isNull());
}

TEST(QxkeyCaption, SitsCentredOnItsBaseline) {
    // Baselines: height 25 size 14 -> 16; height 30 size 12 -> 18.
    struct Case {
        int height, textsize, baseline;
    } const cases[] = {{25, 14, 16}, {30, 12, 18}, {21, 12, 14}};
    for (const Case& c : cases) {
        qxkey key;
        key.resize(120, c.height);
        key.show();
        // This has to follow show(), which derives the size from the height: 30 would give 17
        // instead of the 12 wanted here.
        key.textsize = c.textsize;
        // These letters have no descenders and mirror around the middle, so the lowest ink row
        // marks the baseline and the ink's centre shows the centring.
        key.caption = "HIH";
        const QRect ink = captionInk(key);
        ASSERT_FALSE(ink.isNull()) << "height " << c.height;
        // QRect::bottom() is the last row inside the rectangle, so letters on baseline 16 end at
        // row 15.
        EXPECT_EQ(ink.bottom(), c.baseline - 1) << "height " << c.height;
        EXPECT_NEAR(ink.center().x(), key.width() / 2.0, 2.0) << "height " << c.height;
        // At size 14 the capitals should be about 10 pixels high; roughly 7.3 to 12.9 passes,
        // since fonts differ.
        EXPECT_NEAR(ink.height(), c.textsize * 0.72, c.textsize * 0.2)
            << "cap height, height " << c.height;
    }
}

} // namespace
