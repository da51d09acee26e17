/*
 * Checks the on-screen keypad for entering a start time: its layout, typing, cursor, one-frame
 * steps, and what happens when it is closed or the program quits. keybd is a single shared
 * instance, so the fixture sets the conform operation before each test, and destroys the instance
 * and clears the operation after it. Most tests go through bringUp, which gives the focus to
 * another window first, then shows the keypad and waits until it is active. Input is sent as real
 * key and mouse events, and the results are read from the display's caption, the cursor and the
 * recorded conform texts.
 */
#include "controls/keybd.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/qxkey.h"
#include "controls/qxkey1.h"
#include "core/OutOfBounds.h"
#include "core/config.h"
#include "core/qxsr.h"
#include "shell/App.h"
#include "tests/support/TestSupport.h"

namespace {

// The keypad as the Conform key brings it up, with what OK hands back recorded.
class Keypad : public ::testing::Test {
protected:
    void SetUp() override {
        // The frame standard is shared state; it is reset here and in TearDown so that a standard
        // set by one test does not reach the next.
        qxsr::resetState();
        keybd::setConformOperation([this](const QString& text) {
            conformed << text;
            // Read inside the operation, since only there can a test see whether the window was
            // hidden before the text was handed over.
            shownAtConform = keybd::instance()->isVisible();
        });
    }
    void TearDown() override {
        // The keypad goes first, then the operation, whose lambda holds a pointer to this fixture
        // and must not outlive it.
        keybd::destroyInstance();
        keybd::setConformOperation(nullptr);
        delete other;
        qxsr::resetState();
    }

    // As the Conform key does it, pressed in another window.
    keybd* bringUp() {
        // With the focus elsewhere, the keypad really has to become active again, even if it was
        // already on the screen.
        workElsewhere();
        keybd* k = keybd::instance();
        k->show();
        k->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(k));
        return k;
    }

    // Another window takes the focus, as the main window does when the
    // operator works in it.
    void workElsewhere() {
        // Made on first use and kept for later calls; TearDown deletes it.
        if (!other) {
            other = new QWidget;
            other->resize(50, 50);
        }
        other->show();
        other->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(other));
    }

    // Keys go straight to the display, the one control here that takes the keyboard.
    void type(const QString& keys) { QTest::keyClicks(keybd::instance()->poz(), keys); }
    void press(Qt::Key key) { QTest::keyClick(keybd::instance()->poz(), key); }
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    QString shown() { return keybd::instance()->poz()->caption; }

    QStringList conformed;
    // Starts as true, so a check for a hidden window also fails when the operation never ran.
    bool shownAtConform = true;
    QWidget* other = nullptr;
};

TEST_F(Keypad, WindowAsCreated) {
    keybd* k = keybd::instance();
    EXPECT_FALSE(k->isVisible());
    EXPECT_EQ(k->windowTitle(), "Rec Start Time");
    EXPECT_EQ(k->size(), QSize(182, 257));
    EXPECT_EQ(k->minimumSize(), k->maximumSize()) << "not resizable";
    const Qt::WindowFlags flags = k->windowFlags();
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(keybd::instance(), k) << "one instance";
    // The cursor stands at index 0 until the window is first shown; only then does it go to the
    // minutes.
    EXPECT_EQ(k->cursor, 0);
    EXPECT_EQ(k->poz()->caption, "00:00:00:00");
}

TEST_F(Keypad, ControlsAsLaidOut) {
    keybd* k = keybd::instance();
    // The positions are fixed pixels and not an even grid: the 5 sits at x 68, while the 8 and the
    // 2 sit at 67.
    struct Bevel {
        QPushButton* button;
        QRect rect;
        const char* caption;
        bool large;
    } const bevels[] = {
        {k->BevelButton6(), {10, 10, 25, 28}, "<", true},
        {k->BevelButton7(), {148, 10, 25, 28}, ">", true},
        {k->decpoz(), {10, 50, 35, 30}, "-", true},
        {k->BevelButton4(), {54, 50, 75, 30}, "Reset", false},
        {k->incpoz(), {138, 50, 35, 30}, "+", true},
        {k->numk(7), {10, 92, 45, 30}, "7", false},
        {k->numk(8), {67, 92, 45, 30}, "8", false},
        {k->numk(9), {125, 92, 45, 30}, "9", false},
        {k->numk(4), {10, 134, 45, 30}, "4", false},
        {k->numk(5), {68, 134, 45, 30}, "5", false},
        {k->numk(6), {125, 134, 45, 30}, "6", false},
        {k->numk(1), {10, 176, 45, 30}, "1", false},
        {k->numk(2), {67, 176, 45, 30}, "2", false},
        {k->numk(3), {125, 176, 45, 30}, "3", false},
        {k->numk(0), {67, 217, 45, 30}, "0", false},
    };
    for (const Bevel& b : bevels) {
        EXPECT_EQ(b.button->geometry(), b.rect) << b.caption;
        EXPECT_EQ(b.button->text(), b.caption);
        // A button that took the focus would take the keys away from the display, so a click must
        // leave the focus alone.
        EXPECT_EQ(b.button->focusPolicy(), Qt::NoFocus) << b.caption;
        EXPECT_EQ(b.button->font().bold(), b.large) << b.caption;
        if (b.large)
            EXPECT_EQ(b.button->font().pixelSize(), 20) << b.caption;
        else
            EXPECT_EQ(b.button->font(), QApplication::font(b.button)) << b.caption;
    }
    // Only the digits 0 to 9 have a button; the numbers just outside throw instead of returning a
    // null pointer.
    EXPECT_THROW(k->numk(10), kestrane::OutOfBounds);
    EXPECT_THROW(k->numk(-1), kestrane::OutOfBounds);

    qxkey1* poz = k->poz();
    EXPECT_EQ(poz->geometry(), QRect(40, 10, 103, 28));
    EXPECT_EQ(poz->textsize, 16);
    EXPECT_EQ(poz->Textfont, "System");
    EXPECT_TRUE(poz->Bold);
    EXPECT_TRUE(poz->highlight);
    EXPECT_FALSE(poz->lit);
    EXPECT_EQ(poz->litcolor, QColor(0x80FF80));
    EXPECT_EQ(poz->offcolor, QColor(0xFFFFFF));
    EXPECT_EQ(poz->focusPolicy(), Qt::StrongFocus);

    struct Key {
        qxkey* key;
        QRect rect;
        const char* caption;
        QColor colour;
    } const keys[] = {
        {k->kabort(), {10, 217, 45, 30}, "Abort", QColor(0xFF0000)},
        {k->kok(), {125, 217, 45, 30}, "OK", QColor(0x80FF80)},
    };
    for (const Key& key : keys) {
        EXPECT_EQ(key.key->geometry(), key.rect) << key.caption;
        EXPECT_EQ(key.key->caption, key.caption);
        EXPECT_EQ(key.key->litcolor, key.colour) << key.caption;
        EXPECT_TRUE(key.key->lit) << key.caption;
        EXPECT_EQ(key.key->textsize, 12) << key.caption << " after its own open gave 17";
        EXPECT_EQ(key.key->focusPolicy(), Qt::NoFocus) << key.caption;
    }
}

TEST_F(Keypad, ShowingPutsTheCursorOnTheMinutesAndTheFocusOnTheDisplay) {
    keybd* k = bringUp();
    // In "00:00:00:00" the digits have the indexes 0, 1, 3, 4, 6, 7, 9 and 10, so 3 is the first
    // digit of the minutes. The keypad and its display each hold a cursor, and both must agree.
    EXPECT_EQ(k->cursor, 3);
    EXPECT_EQ(k->poz()->kursor, 3);
    EXPECT_EQ(QApplication::focusWidget(), k->poz());
}

TEST_F(Keypad, TypingFillsFromTheMinutesAndEndsOnTheLastFrameDigit) {
    keybd* k = bringUp();
    // Six digits fill the indexes 3, 4, 6, 7, 9 and 10. The cursor cannot go past 10, so each
    // further digit overwrites the last one: 56 becomes 57, and 89 leaves 59.
    type("123456");
    EXPECT_EQ(shown(), "00:12:34:56");
    EXPECT_EQ(k->cursor, 10);
    type("7");
    EXPECT_EQ(shown(), "00:12:34:57");
    type("89");
    EXPECT_EQ(shown(), "00:12:34:59");
    EXPECT_EQ(k->cursor, 10);
    type("a ;");
    EXPECT_EQ(shown(), "00:12:34:59") << "other keys do nothing";
}

TEST_F(Keypad, DigitKeysTypeLikeTheKeyboard) {
    keybd* k = bringUp();
    // Digits are not limited to a valid time while typing, so 98 minutes are kept as entered. The
    // fourth digit lands on index 7, and the cursor then skips the colon at 8 and stops on 9.
    for (int digit : {9, 8, 0, 7})
        click(k->numk(digit));
    EXPECT_EQ(shown(), "00:98:07:00");
    EXPECT_EQ(k->cursor, 9);
    EXPECT_EQ(k->poz()->kursor, 9);
}

TEST_F(Keypad, CursorWalksTheDigitsAndStopsAtBothEnds) {
    keybd* k = bringUp();
    click(k->BevelButton4()); // Reset: cursor to 0
    ASSERT_EQ(k->cursor, 0);
    QList<int> right;
    for (int i = 0; i < 9; ++i) {
        right << k->cursor;
        // Button and arrow key take turns, so both have to follow the same steps.
        i % 2 ? press(Qt::Key_Right) : click(k->BevelButton7());
    }
    right << k->cursor;
    // Seven steps lead from 0 to 10 across the three colons; the last two stay at the end.
    EXPECT_EQ(right, (QList<int>{0, 1, 3, 4, 6, 7, 9, 10, 10, 10}));
    EXPECT_EQ(k->poz()->kursor, 10);

    QList<int> left;
    for (int i = 0; i < 9; ++i) {
        left << k->cursor;
        i % 2 ? press(Qt::Key_Left) : click(k->BevelButton6());
    }
    left << k->cursor;
    EXPECT_EQ(left, (QList<int>{10, 9, 7, 6, 4, 3, 1, 0, 0, 0}));
    EXPECT_EQ(k->poz()->kursor, 0);
    type("12");
    EXPECT_EQ(shown(), "12:00:00:00") << "hours are typed from the left end";
}

TEST_F(Keypad, OneFrameStepsInTheCurrentStandard) {
    // Each case types all eight digits from index 0 and then makes one step. The step counts in
    // frames of the current standard and writes the result with its fields back in range:
    // 00:75:00:00 plus one frame gives 01:15:00:01. Midnight minus one frame gives the last frame
    // of the day, and in drop frame 00:00:59:29 is followed by 00:01:00;02.
    struct Case {
        const char* name;
        int standard;
        const char* typed; // typed from the cursor at index 0
        std::function<void(keybd*)> step;
        const char* result;
    } const cases[] = {
        {"minus on midnight", qxsr::std25, "00000000",
         [](keybd* k) { QTest::mouseClick(k->decpoz(), Qt::LeftButton); }, "23:59:59:24"},
        {"down arrow", qxsr::std25, "00000000",
         [](keybd* k) { QTest::keyClick(k->poz(), Qt::Key_Down); }, "23:59:59:24"},
        {"plus at 25", qxsr::std25, "00000024",
         [](keybd* k) { QTest::mouseClick(k->incpoz(), Qt::LeftButton); }, "00:00:01:00"},
        {"plus at 30", qxsr::std30NonDrop, "00000024",
         [](keybd* k) { QTest::mouseClick(k->incpoz(), Qt::LeftButton); }, "00:00:00:25"},
        {"up arrow", qxsr::std30NonDrop, "00000024",
         [](keybd* k) { QTest::keyClick(k->poz(), Qt::Key_Up); }, "00:00:00:25"},
        {"minutes above range", qxsr::std25, "00750000",
         [](keybd* k) { QTest::mouseClick(k->incpoz(), Qt::LeftButton); }, "01:15:00:01"},
        {"drop frame skips two frame numbers", qxsr::std30Drop, "00005929",
         [](keybd* k) { QTest::mouseClick(k->incpoz(), Qt::LeftButton); }, "00:01:00;02"},
    };
    keybd* k = bringUp();
    for (const Case& c : cases) {
        qxsr::setsysstd(c.standard);
        // Reset has to come before typing, as it puts the cursor on index 0; without it the digits
        // would begin wherever the last case left the cursor.
        click(k->BevelButton4());
        type(c.typed);
        const int cursorBefore = k->cursor;
        c.step(k);
        EXPECT_EQ(shown(), c.result) << c.name;
        EXPECT_EQ(k->cursor, cursorBefore) << c.name;
    }
    // Stepping only changes the display; nothing is handed back without OK, Return or Enter.
    EXPECT_TRUE(conformed.isEmpty());
}

TEST_F(Keypad, ResetZeroesTheTextAndTheCursor) {
    keybd* k = bringUp();
    type("4321");
    click(k->BevelButton4());
    EXPECT_EQ(shown(), "00:00:00:00");
    EXPECT_EQ(k->cursor, 0);
    EXPECT_EQ(k->poz()->kursor, 0);
}

TEST_F(Keypad, OkAndReturnHideAndHandTheTextBackAbortAndEscapeOnlyHide) {
    // OK and Abort get only a press here, because they act when the button goes down and not on
    // the release.
    struct Case {
        const char* name;
        std::function<void(keybd*)> finish;
        bool handsBack;
    } const cases[] = {
        {"OK pressed", [](keybd* k) { QTest::mousePress(k->kok(), Qt::LeftButton); }, true},
        {"Return", [](keybd* k) { QTest::keyClick(k->poz(), Qt::Key_Return); }, true},
        {"Enter", [](keybd* k) { QTest::keyClick(k->poz(), Qt::Key_Enter); }, true},
        {"Abort pressed", [](keybd* k) { QTest::mousePress(k->kabort(), Qt::LeftButton); }, false},
        {"Escape", [](keybd* k) { QTest::keyClick(k->poz(), Qt::Key_Escape); }, false},
    };
    for (const Case& c : cases) {
        // The list grows with each hand-back, so it is emptied to hold the text of this case
        // alone.
        conformed.clear();
        keybd* k = bringUp();
        type("0102");
        const QString typed = shown();
        c.finish(k);
        EXPECT_FALSE(k->isVisible()) << c.name;
        EXPECT_EQ(conformed, c.handsBack ? QStringList{typed} : QStringList{}) << c.name;
        if (c.handsBack)
            EXPECT_FALSE(shownAtConform) << c.name << ": hidden before the hand-back";
        EXPECT_EQ(shown(), typed) << c.name;
        EXPECT_EQ(k->cursor, 9) << c.name << ": the cursor stays where it was";
        // The releases come after the checks and end both mouse presses before the next case shows
        // the keypad again.
        QTest::mouseRelease(k->kok(), Qt::LeftButton);
        QTest::mouseRelease(k->kabort(), Qt::LeftButton);
    }
    keybd* k = bringUp();
    EXPECT_EQ(shown(), "00:01:02:00") << "shown again with the last text";
    EXPECT_EQ(k->cursor, 3);
}

TEST_F(Keypad, ComingBackToTheFrontPutsTheCursorBackOnTheMinutes) {
    keybd* k = bringUp();
    type("12345");
    ASSERT_EQ(k->cursor, 10);
    // Losing the focus leaves the cursor alone; it moves to index 3 when the keypad becomes active
    // again, and the text stays.
    workElsewhere();
    EXPECT_EQ(k->cursor, 10);
    bringUp();
    EXPECT_EQ(k->cursor, 3);
    EXPECT_EQ(k->poz()->kursor, 3);
    EXPECT_EQ(shown(), "00:12:34:50");
}

TEST_F(Keypad, QuittingStoresThePositionThatTheNextStartRestores) {
    keybd* k = bringUp();
    k->setGeometry(QRect(QPoint(321, 123), k->size()));
    // The position must be stored even though the window is no longer visible.
    QTest::keyClick(k->poz(), Qt::Key_Escape); // hidden windows close too
    App::closeRemainingWindows();
    EXPECT_EQ(config::getint("k1_left"), 321);
    EXPECT_EQ(config::getint("k1_top"), 123);

    // The old instance must go before the settings are loaded again, since the position is read
    // back by a newly created keypad.
    keybd::destroyInstance();
    config::initconfig(QStringLiteral("vorlap2"), kestrane::test::settingsFolder());
    EXPECT_EQ(keybd::instance()->geometry().topLeft(), QPoint(321, 123));
}

TEST_F(Keypad, AKeypadNeverCreatedStoresNoPosition) {
    App::closeRemainingWindows();
    // -1 stands for a position that was not stored.
    EXPECT_EQ(config::getint("k1_left"), -1);
    EXPECT_EQ(config::getint("k1_top"), -1);
    // Closing the windows must not create the keypad just to ask where it stands.
    EXPECT_FALSE(keybd::exists());
}

} // namespace
