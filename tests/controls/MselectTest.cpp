/*
 * Checks a captioned combo box whose chosen row is sent to a unit as a configuration write. A
 * change of the current row goes through the selector to the fake host, which keeps the sent
 * frames, and writes() unpacks them for comparison; action1 is raised as well. The update flag in
 * midisr::state() outlives a single test and holds back sending while it is set. The last tests
 * lay the selector out and measure its caption in rendered pixels.
 */
#include "controls/mselect.h"

#include "protocol/midisr_frame.h"
#include "protocol/midisr_state.h"
#include "tests/support/FakeProtocolHost.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

namespace {

struct Selector : ::testing::Test {
    kestrane::test::FakeProtocolHost host;
    mselect sel;
    QStringList order;

    void SetUp() override {
        // Adding items to an empty combo box makes row 0 current, so the tests start from there.
        // Whatever that change sent is dropped by the clears below, and action1 is connected only
        // afterwards.
        sel.Qx1()->addItems({"Video", "Internal", "Black Burst", "Tri-Level"});
        QObject::connect(&sel, &mselect::action1, [&] { order << "action1"; });
        // A test that sets this flag leaves it set, so it is reset before each test.
        midisr::state().update = false;
        host.calls.clear();
        host.sent.clear();
    }

    // The (command, address, value) of each configuration write sent, as the
    // unit unpacks it.
    std::vector<std::array<int, 3>> writes() const {
        std::vector<std::array<int, 3>> w;
        // Each frame is copied, because m72h8 unpacks in place and host.sent must keep the frames
        // as sent. Frames with another command, such as the 0x07 commit, are left out.
        for (kestrane::ByteBlock b : host.sent) {
            if (b.at(3) != 0x05)
                continue;
            midisr::m72h8(b);
            w.push_back({b.at(3), b.at(5), b.at(6)});
        }
        return w;
    }
};

TEST_F(Selector, AChosenRowIsWrittenWithTypeAndOffsetThenAction1) {
    sel.Type = 5;
    sel.offset = 12;
    sel.Qx1()->setCurrentIndex(2);
    EXPECT_EQ(writes(), (std::vector<std::array<int, 3>>{{5, 12, 2}}));
    ASSERT_EQ(host.sent.size(), 2u);
    EXPECT_EQ(host.sent[1].at(3), 0x07) << "the write is followed by its commit";
    EXPECT_EQ(order, QStringList{"action1"});
}

TEST_F(Selector, NoSelectedRowIsWrittenAs255) {
    sel.offset = 3;
    sel.Qx1()->setCurrentIndex(-1);
    EXPECT_EQ(writes(), (std::vector<std::array<int, 3>>{{5, 3, 255}}));

    host.sent.clear();
    sel.Qx1()->setCurrentIndex(1);
    // Emptying the box takes the current row from 1 to -1, and that change is written too, with
    // 255 as the byte for -1.
    sel.Qx1()->clear();
    EXPECT_EQ(writes(), (std::vector<std::array<int, 3>>{{5, 3, 1}, {5, 3, 255}}));
}

TEST_F(Selector, TheOperatorsChoiceIsWrittenLikeTheProgramsChoice) {
    sel.offset = 7;
    sel.resize(110, 40);
    sel.show();
    QTest::keyClick(sel.Qx1(), Qt::Key_Down);
    EXPECT_EQ(writes(), (std::vector<std::array<int, 3>>{{5, 7, 1}}));
    EXPECT_EQ(order, QStringList{"action1"});
}

TEST_F(Selector, WhileTheUpdateFlagIsSetNothingIsSentButAction1IsRaised) {
    midisr::state().update = true;
    sel.Qx1()->setCurrentIndex(3);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(order, QStringList{"action1"});
}

TEST(MselectGeometry, StartsAtItsDesignSizeAndSetwidthLaysItOut) {
    mselect sel;
    EXPECT_EQ(sel.size(), QSize(100, 40));
    EXPECT_EQ(sel.GB1()->geometry(), QRect(0, 0, 100, 40));
    EXPECT_EQ(sel.GB1()->title(), "Untitled");
    EXPECT_EQ(sel.Qx1()->geometry(), QRect(2, 15, 92, 16));
    EXPECT_EQ(sel.Qx1()->count(), 0);
    EXPECT_EQ(sel.Type, 5);
    EXPECT_EQ(sel.offset, 0);

    sel.setGeometry(30, 50, 96, 35);
    sel.GB1()->setGeometry(1, 2, 96, 35);
    sel.setwidth(110);
    EXPECT_EQ(sel.geometry(), QRect(30, 50, 110, 40));
    EXPECT_EQ(sel.GB1()->geometry(), QRect(0, 0, 110, 40));
    // The combo box leaves 4 pixels on each side: 110 - 8 = 102.
    EXPECT_EQ(sel.Qx1()->geometry(), QRect(4, 15, 102, 16));
    EXPECT_EQ(sel.GB1()->font().pixelSize(), 12);
    EXPECT_EQ(sel.Qx1()->font().pixelSize(), 12);
}

// Columns of the caption's letters as the box draws them: from the first to
// the last column holding dark ink above the frame.
std::pair<int, int> captionInk(QGroupBox* box) {
    // One dark pixel is enough to count a column, so its scan stops there. Without any ink the
    // result is {-1, -1}.
    const QImage img = box->grab().toImage();
    const int rows = QFontMetrics(box->font()).ascent();
    int first = -1, last = -1;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < rows && y < img.height(); ++y)
            if (qGray(img.pixel(x, y)) < 100) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

// Captions longer than the selector is wide in the system font keep their
// end; short ones are drawn in the font as it is.
TEST(MselectCaption, StaysWholeWithinTheSelectorsWidth) {
    const struct {
        const char* caption;
        int width;
        bool longerThanTheBox;
    } cases[] = {
        {"Timecode Standard", 96, true}, {"Timecode Standard", 110, true},
        {"Timecode Source", 96, true},   {"Stationary Code", 96, true},
        {"Reference", 110, false},       {"GP Output", 96, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.caption << " in " << c.width);
        mselect sel;
        sel.GB1()->setTitle(c.caption);
        sel.setwidth(c.width);
        const int fullWidth = QFontMetrics(sel.GB1()->font()).horizontalAdvance(c.caption);
        // Text widths depend on the system font, so this makes sure that the caption really is
        // longer or shorter than the box before its pixels are judged.
        ASSERT_EQ(fullWidth > c.width - 4, c.longerThanTheBox) << "the case tests nothing";
        const auto [first, last] = captionInk(sel.GB1());
        ASSERT_GE(first, 0);
        EXPECT_LT(last, c.width - 2) << "the caption is cut off at the right";
        if (!c.longerThanTheBox) {
            // The advance includes blank space beside the outer letters, so the ink may be a few
            // pixels narrower.
            EXPECT_GE(last - first + 1, fullWidth - 3) << "a caption that fits is not narrowed";
        }
    }
}

} // namespace
