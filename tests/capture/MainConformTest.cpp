/*
 * Drives the Conform key from end to end: the main window brings up the keypad, a time is typed
 * there, and OK hands it to Main::Conform(), which shifts the captured list. The keypad reaches
 * the main window through an operation that the fixture installs and removes. Keys go to real
 * windows, so pressing Conform waits for each window to become active.
 */
#include "capture/Main.h"

#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QTest>
#include <gtest/gtest.h>

#include "capture/logic/CaptureListModel.h"
#include "controls/keybd.h"
#include "controls/lbgpo.h"
#include "controls/qxkey.h"
#include "controls/qxkey1.h"
#include "core/qxsr.h"
#include "tests/support/TestSupport.h"

namespace {

// The main window with the keypad handing its time to Conform, as the start
// sequence wires them.
class MainConform : public ::testing::Test {
protected:
    void SetUp() override {
        qxsr::resetState();
        // Looks the window up at call time, so the stored operation holds no pointer to it.
        keybd::setConformOperation([](const QString& text) { Main::instance()->Conform(text); });
        main = Main::instance();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    }
    void TearDown() override {
        // The keypad goes first, so that none is left that could hand a time to a window already
        // destroyed.
        keybd::destroyInstance();
        keybd::setConformOperation(nullptr);
        Main::destroyInstance();
        qxsr::resetState();
    }

    // The operator presses "Conform" in the main window.
    keybd* pressConform() {
        main->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(main));
        QTest::mouseClick(main->BevelButton1(), Qt::LeftButton);
        keybd* k = keybd::instance();
        EXPECT_TRUE(QTest::qWaitForWindowActive(k));
        return k;
    }

    // Fields are separated by commas: the third is a timecode that Conform leaves alone, the
    // fourth the time of day that it moves.
    void fill(const QStringList& lines) {
        for (const QString& line : lines)
            main->capturedata()->putrow(line);
    }
    QStringList rows() const {
        QStringList r;
        for (int i = 0; i < main->capturedata()->rowCount(); ++i)
            r << main->capturedata()->getrow(i);
        return r;
    }

    Main* main = nullptr;
};

TEST_F(MainConform, ConformKeyBringsTheKeypadToTheFrontWithTheCursorOnTheMinutes) {
    fill({"0,0001,01:00:00:00,10:00:00:00,"});
    EXPECT_FALSE(keybd::exists()) << "created on the first press only";
    keybd* k = pressConform();
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(k->cursor, 3);
    EXPECT_EQ(QApplication::focusWidget(), k->poz());
    QTest::keyClicks(k->poz(), "12345");
    // Position 3 is the first minutes digit in 00:00:00:00 and colons are skipped: the five digits
    // land on 3, 4, 6, 7 and 9, leaving the cursor on 10.
    ASSERT_EQ(k->cursor, 10);

    EXPECT_EQ(pressConform(), k) << "the same keypad";
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(k->cursor, 3);
    EXPECT_EQ(k->poz()->caption, "00:12:34:50");
    EXPECT_EQ(rows(), QStringList{"0,0001,01:00:00:00,10:00:00:00,"})
        << "nothing changes before OK";
}

TEST_F(MainConform, OkMovesEveryTimeOfDayInTheCurrentStandardAndNothingElse) {
    qxsr::setsysstd(qxsr::std30Drop);
    fill({"0,0001,01:00:00:00,00:00:59;29,first", "1,0002,01:00:10:00,00:09:59;29,second",
          "2,0004,01:00:20:00,,"});
    auto* edl = qobject_cast<QStringListModel*>(main->edllist()->model());
    ASSERT_NE(edl, nullptr);
    edl->setStringList({"TITLE:   QX Kestrane ", "FCM: EBU"});

    keybd* k = pressConform();
    QTest::keyClicks(k->poz(), "010002"); // 00:01:00:02, typed with colons only
    QTest::keyClick(k->poz(), Qt::Key_Return);

    EXPECT_FALSE(k->isVisible());
    // The first row sets the shift: from 00:00:59;29 to 00:01:00;02 is one frame, as drop frame
    // skips ;00 and ;01. The second row steps to 00:10:00;00 because a tenth minute skips nothing,
    // and the empty time in the third counts as zero.
    EXPECT_EQ(rows(), (QStringList{"0,0001,01:00:00:00,00:01:00;02,first",
                                   "1,0002,01:00:10:00,00:10:00;00,second",
                                   "2,0004,01:00:20:00,00:00:00;01,"}));
    EXPECT_EQ(edl->stringList(), (QStringList{"TITLE:   QX Kestrane ", "FCM: EBU"}))
        << "the EDL list waits for the next Make EDL";
}

TEST_F(MainConform, OkOnAnEmptyListAndEscapeLeaveTheListAsItIs) {
    keybd* k = pressConform();
    QTest::keyClicks(k->poz(), "1234");
    // The press alone closes the keypad; with no rows there is no first time to measure a shift
    // from.
    QTest::mousePress(k->kok(), Qt::LeftButton);
    EXPECT_FALSE(k->isVisible());
    EXPECT_EQ(main->capturedata()->rowCount(), 0);

    fill({"0,0001,01:00:00:00,10:00:00:00,"});
    k = pressConform();
    QTest::keyClicks(k->poz(), "99");
    QTest::keyClick(k->poz(), Qt::Key_Escape);
    EXPECT_FALSE(k->isVisible());
    EXPECT_EQ(rows(), QStringList{"0,0001,01:00:00:00,10:00:00:00,"});
}

} // namespace
