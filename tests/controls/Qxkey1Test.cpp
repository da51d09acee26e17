/*
 * Renders a small text display with a cursor cell and reads the result back pixel by pixel. Tests
 * write the public fields directly, which paints nothing, and let picture() draw the current
 * state; setcaption, setkursor and redraw paint by themselves. The text size is derived when the
 * display opens and the baseline offset when it draws, so values written before those moments are
 * replaced.
 */
#include "controls/qxkey1.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

namespace {

constexpr QRgb kLit = 0x80FF80, kOff = 0xFFFFFF;

// Counts the paints that reach the display.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The display as the keypad shows it: white field, light-green cursor cell.
struct ShownDisplay : ::testing::Test {
    qxkey1 display;
    PaintCounter counter;

    void show(int width, int height) {
        display.resize(width, height);
        display.litcolor = QColor(kLit);
        display.offcolor = QColor(kOff);
        display.highlight = true;
        display.show();
        // The first paint comes with the window's exposure, so the filter goes on only after it
        // and counts what the test itself causes.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&display));
        display.installEventFilter(&counter);
    }

    QImage picture() { return display.grab().toImage(); }
    // QImage pixels carry alpha in the top byte; it is masked off to match constants such as kLit.
    QRgb at(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

    // The columns of the middle row that show the cursor colour.
    std::pair<int, int> cursorCell() {
        // Only the outermost matching columns are kept, so a caption drawn over the cell's edge
        // would falsify them. Without a cell the result is {-1, -1}.
        const QImage img = picture();
        const int y = display.height() / 2;
        int first = -1, last = -1;
        for (int x = 0; x < img.width(); ++x)
            if (at(img, x, y) == kLit) {
                if (first < 0)
                    first = x;
                last = x;
            }
        return {first, last};
    }
};

TEST(Qxkey1Open, TextSizeComesFromTheHeightWhateverTheLayoutGave) {
    // The pairs fit height * 4 / 7 cut to a whole number: 30 gives 17.14, so 17. The 40 written
    // below must be gone after show().
    const std::pair<int, int> cases[] = {{28, 16}, {21, 12}, {30, 17}, {7, 4}};
    for (const auto& [height, size] : cases) {
        qxkey1 display;
        display.resize(103, height);
        display.textsize = 40;
        display.show();
        EXPECT_EQ(display.textsize, size) << "height " << height;
    }
}

TEST_F(ShownDisplay, CursorCellsOfTheKeypadsDisplay) {
    show(103, 28);
    ASSERT_EQ(display.textsize, 16);
    display.caption.clear(); // the cell alone, without the caption over it
    // c = 9; position 0 at 51.5 - 47.25 truncated; half a cell back after 5.
    const std::pair<int, int> cases[] = {{0, 4}, {1, 13}, {3, 31}, {5, 49}, {6, 54}, {10, 90}};
    for (const auto& [kursor, left] : cases) {
        display.kursor = kursor;
        EXPECT_EQ(cursorCell(), std::make_pair(left, left + 8)) << "kursor " << kursor;
    }
}

TEST_F(ShownDisplay, ANarrowDisplayStartsTheCellsAtItsLeftEdge) {
    show(60, 28);
    display.caption.clear();
    // Half the width less 47.25 would be -17.25, so the cells start at 0 instead, and cell 2
    // begins at 18.
    display.kursor = 0;
    // Column 0 is the border; the cell's fill starts under it.
    EXPECT_EQ(cursorCell(), std::make_pair(1, 8));
    display.kursor = 2;
    EXPECT_EQ(cursorCell(), std::make_pair(18, 26));
}

TEST_F(ShownDisplay, WithoutHighlightNoCellWhateverKursorHolds) {
    show(103, 28);
    display.caption.clear();
    display.highlight = false;
    for (int kursor : {0, 3, 10}) {
        display.kursor = kursor;
        EXPECT_EQ(cursorCell(), std::make_pair(-1, -1)) << "kursor " << kursor;
    }
}

TEST_F(ShownDisplay, LitSwapsFieldAndCellColours) {
    show(103, 28);
    display.caption.clear();
    display.kursor = 3;
    display.lit = true;
    const QImage img = picture();
    // Cell 3 covers columns 31 to 39, so x = 10 lies in the field and x = 35 in the cell.
    EXPECT_EQ(at(img, 10, 14), kLit) << "field";
    EXPECT_EQ(at(img, 35, 14), kOff) << "cell";
}

TEST_F(ShownDisplay, FieldAndBorderLeaveTheLastColumnAndRowOut) {
    show(103, 28);
    display.caption.clear();
    display.highlight = false;
    const QImage img = picture();
    EXPECT_EQ(at(img, 0, 14), 0x000000u) << "left border";
    EXPECT_EQ(at(img, 101, 14), 0x000000u) << "right border";
    EXPECT_EQ(at(img, 50, 26), 0x000000u) << "bottom border";
    const QRgb background = display.palette().window().color().rgb() & 0xFFFFFF;
    EXPECT_EQ(at(img, 102, 14), background) << "beyond the border";
    EXPECT_EQ(at(img, 50, 27), background) << "below the border";
    EXPECT_EQ(at(img, 50, 14), kOff);
}

TEST_F(ShownDisplay, CaptionSitsCentredOnItsBaselineWhateverTheLayoutsDeltay) {
    show(103, 28);
    display.highlight = false;
    display.deltay = -20;
    display.caption = QStringLiteral("00:00:00:00");
    const QImage img = picture();
    // The -20 was written after opening, so it is the drawing in picture() that replaces it.
    EXPECT_EQ(display.deltay, -3);
    QRect ink;
    // Inside the border and clear of its rounded corners.
    for (int y = 1; y < 26; ++y)
        for (int x = 4; x < 98; ++x)
            if (qGray(img.pixel(x, y)) < 100)
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isNull());
    EXPECT_EQ(ink.bottom(), 19 - 1) << "digits stand on the baseline at 22 - 3";
    EXPECT_NEAR(ink.center().x(), 51.5, 2.0);
    EXPECT_LE(ink.width(), 95) << "no wider than the ten and a half cursor cells";
}

TEST_F(ShownDisplay, SettersDrawAtOnceAndOnlyOnAChange) {
    show(103, 28);
    display.caption = QStringLiteral("Rec");
    display.kursor = 3;
    // The steps run in order on one display: the direct writes leave caption "x" and kursor 4, so
    // the setters after them meet a real change. No events are processed before the count is read,
    // so the paint has to happen inside the call.
    struct Case {
        const char* name;
        std::function<void()> step;
        int paints;
    } const cases[] = {
        {"caption in other letter case", [&] { display.setcaption("REC"); }, 0},
        {"same kursor", [&] { display.setkursor(3); }, 0},
        {"direct writes", [&] { display.caption = "x", display.kursor = 4, display.lit = true; },
         0},
        {"new caption", [&] { display.setcaption("00:00:00:00"); }, 1},
        {"new kursor", [&] { display.setkursor(6); }, 1},
        {"redraw", [&] { display.redraw(); }, 1},
    };
    for (const Case& c : cases) {
        counter.paints = 0;
        c.step();
        EXPECT_EQ(counter.paints, c.paints) << c.name;
    }
    EXPECT_EQ(display.caption, "00:00:00:00");
    EXPECT_EQ(display.kursor, 6);
}

} // namespace
