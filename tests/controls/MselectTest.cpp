#include "mselect.h"

#include "FakeProtocolHost.h"
#include "midisr_frame.h"
#include "midisr_state.h"

#include <QComboBox>
#include <QGroupBox>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {

struct Selector : ::testing::Test {
    kestrane::test::FakeProtocolHost host;
    mselect sel;
    QStringList order;

    void SetUp() override {
        sel.Qx1()->addItems({"Video", "Internal", "Black Burst", "Tri-Level"});
        QObject::connect(&sel, &mselect::action1, [&] { order << "action1"; });
        midisr::state().update = false;
        host.calls.clear();
        host.sent.clear();
    }

    // The (command, address, value) of each configuration write sent, as the
    // unit unpacks it.
    std::vector<std::array<int, 3>> writes() const {
        std::vector<std::array<int, 3>> w;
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
    EXPECT_EQ(sel.Qx1()->geometry(), QRect(4, 15, 102, 16));
    EXPECT_EQ(sel.GB1()->font().pixelSize(), 12);
    EXPECT_EQ(sel.Qx1()->font().pixelSize(), 12);
}

} // namespace
