/*
 * Pins down the main window's look and first state: where the controls sit, how they follow a
 * resize, their stacking and focus order, captions, help texts and page visibility. The fixture
 * sets up the MIDI service first, then opens the window and waits until it is exposed. Controls
 * are looked up by object name among the direct children of the content area, whatever page they
 * belong to. One table holds each control's rectangle at the opening size and at 100 pixels more
 * each way; the geometry tests compare with it and derive the smallest layout from it.
 */
#include "capture/Main.h"

#include "controls/RectangleShape.h"
#include "controls/lbgpo.h"
#include "controls/mselect.h"
#include "controls/qxkey.h"
#include "controls/qxled.h"
#include "core/OutOfBounds.h"
#include "tests/capture/MainWindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

// One control's expected rectangles in content coordinates. The growth of exactly 100 in both
// directions matters: the shrink test divides the differences by 100 to learn whether a control
// moves or stretches.
struct Placement {
    const char* name;
    QRect atOpen;
    QRect grown; // the content area 100 pixels wider and 100 taller
};

// The window as it opens, with the MIDI window on the in-process MIDI service.
class MainLayout : public kestrane::test::MainWindowFixture {
protected:
    // The base class has to set the backend and the hosts before Main::instance() creates the
    // window, or it would open without them.
    void SetUp() override {
        MainWindowFixture::SetUp();
        main = Main::instance();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    }

    QWidget* control(const char* name) const {
        // Controls of every page are direct children of the content area, so a flat search finds
        // them and leaves out the inner widgets of compound controls. A name not found gives null.
        return main->content()->findChild<QWidget*>(QString::fromLatin1(name),
                                                    Qt::FindDirectChildrenOnly);
    }

    // Asks for a content size and waits until the platform has delivered the
    // size the window allows.
    bool resizeContent(QSize size, QSize allowed = {}) {
        // The window can be larger than its content, for example by a menu bar, so the difference
        // is measured now and added to the request.
        const QSize frame = main->size() - main->content()->size();
        main->resize(size + frame);
        // A default QSize is -1 by -1 and so invalid, which means the full request is expected.
        // The shrink test asks for 10 x 10 and passes 64 x 64 here, the least the window allows.
        const QSize expect = allowed.isValid() ? allowed : size;
        // The resize arrives through the event loop, so the size is polled; a size that does not
        // come gives false after the time limit.
        return QTest::qWaitFor([&] { return main->content()->size() == expect; });
    }

    // Every control of the table at the rectangle that `which` picks.
    void expectPlacements(QRect Placement::*which) const;

    Main* main = nullptr;
};

// Worked out by hand from each control's anchors.
const Placement kPlacements[] = {
    {"TabPanel1", {8, 4, 633, 468}, {8, 4, 733, 568}},
    {"Label1", {18, 37, 158, 20}, {18, 37, 158, 20}},
    {"knew", {18, 442, 60, 22}, {18, 542, 60, 22}},
    {"Kmake", {97, 442, 100, 22}, {97, 542, 100, 22}},
    {"kmakesave", {351, 442, 134, 22}, {351, 542, 134, 22}},
    {"capturedata", {13, 57, 423, 169}, {13, 57, 523, 269}},
    {"Label3", {13, 248, 98, 20}, {13, 348, 98, 20}},
    {"kgen2tod", {419, 233, 104, 25}, {519, 333, 104, 25}},
    {"edllist", {14, 267, 612, 163}, {14, 367, 712, 163}},
    {"cameraname", {448, 57, 178, 169}, {548, 57, 178, 269}},
    {"Label2", {458, 37, 158, 16}, {558, 37, 158, 16}},
    {"masterbox", {30, 28, 332, 106}, {30, 28, 332, 106}},
    // The window's opening lays the selectors out 110 wide and 40 high.
    {"reference", {38, 47, 110, 40}, {38, 47, 110, 40}},
    {"tcsource", {38, 88, 110, 40}, {38, 88, 110, 40}},
    {"vidrate1", {147, 88, 110, 40}, {147, 88, 110, 40}},
    {"tcgstd", {147, 47, 110, 40}, {147, 47, 110, 40}},
    {"gpio", {256, 47, 110, 40}, {256, 47, 110, 40}},
    {"statkod", {256, 88, 110, 40}, {256, 88, 110, 40}},
    {"TextArea1", {20, 42, 614, 415}, {20, 42, 714, 515}},
    {"BevelButton1", {535, 233, 91, 25}, {635, 333, 91, 25}},
    {"kmark", {493, 442, 120, 22}, {493, 542, 120, 22}},
    {"krefresh", {381, 41, 96, 22}, {381, 41, 96, 22}},
    {"kltc", {381, 71, 96, 22}, {381, 71, 96, 22}},
    {"ktod", {381, 106, 95, 22}, {381, 106, 95, 22}},
    {"TextArea2", {27, 272, 599, 183}, {27, 272, 699, 283}},
    {"GroupBox1", {504, 28, 119, 106}, {504, 28, 119, 106}},
    {"rbnew0", {516, 47, 93, 20}, {516, 47, 93, 20}},
    {"rbnew1", {516, 72, 75, 20}, {516, 72, 75, 20}},
    {"rbnew2", {516, 98, 101, 20}, {516, 98, 101, 20}},
    {"led0", {124, 233, 25, 25}, {124, 233, 125, 25}},
    {"led1", {159, 233, 25, 25}, {159, 233, 125, 25}},
    {"led2", {195, 233, 25, 25}, {195, 233, 125, 25}},
    {"led3", {231, 233, 25, 25}, {231, 233, 125, 25}},
    {"led4", {267, 233, 25, 25}, {267, 233, 125, 25}},
    {"led5", {303, 233, 25, 25}, {303, 233, 125, 25}},
    {"led6", {339, 233, 25, 25}, {339, 233, 125, 25}},
    {"led7", {375, 233, 25, 25}, {375, 233, 125, 25}},
    {"qxrecord", {32, 234, 188, 20}, {32, 234, 188, 20}},
    {"qxauto", {237, 225, 132, 41}, {237, 225, 132, 41}},
    {"ksave", {214, 442, 97, 22}, {214, 442, 97, 22}},
    {"GroupBox4", {371, 220, 186, 46}, {371, 220, 186, 46}},
    {"tproject", {378, 240, 173, 22}, {378, 240, 173, 22}},
    {"Label5", {124, 231, 27, 27}, {124, 231, 27, 27}},
    {"Label6", {375, 234, 26, 22}, {375, 234, 26, 22}},
    {"TCbox", {329, 480, 117, 26}, {329, 580, 117, 26}},
    {"tcstd", {429, 483, 17, 20}, {529, 583, 17, 20}},
    {"tcpoz", {332, 480, 88, 25}, {432, 580, 88, 25}},
    {"showmidi", {463, 480, 178, 25}, {563, 580, 178, 25}},
    {"Label4", {209, 482, 111, 20}, {209, 582, 111, 20}},
    {"krecord", {8, 480, 141, 26}, {8, 580, 141, 26}},
};

// The member pointer picks the opening or the grown rectangle, so one loop serves both sizes. A
// missing control ends this function only, not the test that called it.
void MainLayout::expectPlacements(QRect Placement::*which) const {
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.name);
        QWidget* w = control(p.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), p.*which);
    }
}

} // namespace

TEST_F(MainLayout, ControlsSitAtTheirPlacesAndFollowTheirAnchorsWhenTheWindowGrows) {
    // The table's numbers assume this opening size; without it the comparisons below would say
    // nothing.
    ASSERT_EQ(main->content()->size(), QSize(653, 512));
    expectPlacements(&Placement::atOpen);

    ASSERT_TRUE(resizeContent({753, 612}));
    expectPlacements(&Placement::grown);
}

TEST_F(MainLayout, ShrinkingToTheSmallestSizeAndBackRestoresTheLayout) {
    ASSERT_TRUE(resizeContent({10, 10}, {64, 64}));
    // Far-anchored controls move by the whole shrink; stretched ones lose it
    // down to nothing, never below.
    const auto along = [](int pos, int len, int posGrown, int lenGrown, int grow) {
        // The table's differences are 0 or 100, so each factor is 0 or 1. With grow at -589,
        // capturedata's width becomes max(0, 423 - 589) = 0, while TabPanel1 keeps 633 - 589 = 44.
        // Positions are not clamped: kgen2tod ends at x = 419 - 589 = -170.
        const int moves = (posGrown - pos) / 100;
        const int stretches = (lenGrown - len) / 100;
        return std::pair{pos + moves * grow, std::max(0, len + stretches * grow)};
    };
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.name);
        const auto [x, w] =
            along(p.atOpen.x(), p.atOpen.width(), p.grown.x(), p.grown.width(), 64 - 653);
        const auto [y, h] =
            along(p.atOpen.y(), p.atOpen.height(), p.grown.y(), p.grown.height(), 64 - 512);
        EXPECT_EQ(control(p.name)->geometry(), QRect(x, y, w, h));
    }

    // Growing back has to undo the clamp: capturedata went down to width 0, yet must return to 423
    // and not to 589, so the width lost beyond zero still counts.
    ASSERT_TRUE(resizeContent({653, 512}));
    expectPlacements(&Placement::atOpen);
}

TEST_F(MainLayout, AMenuBarDoesNotTakeRoomFromTheContent) {
    auto* bar = new QMenuBar;
    bar->addMenu(QStringLiteral("File"));
    main->attachMenuBar(bar);
    // The extra height goes to the window, so the content keeps its 512 pixels and the controls
    // their coordinates. The content size is awaited because the layout may settle later.
    EXPECT_GT(main->height(), 512);
    EXPECT_TRUE(QTest::qWaitFor([&] { return main->content()->size() == QSize(653, 512); }));
    EXPECT_EQ(control("TabPanel1")->geometry(), QRect(8, 4, 633, 468));
    EXPECT_EQ(control("krecord")->geometry(), QRect(8, 480, 141, 26));
}

TEST_F(MainLayout, WindowHasCloseAndMinimiseButNoMaximiseBox) {
    const Qt::WindowFlags flags = main->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(main->isFullScreen());
    EXPECT_EQ(main->content()->maximumSize(), QSize(32000, 32000));
}

// Later controls lie above earlier ones, so the order is the stacking order.
TEST_F(MainLayout, ControlsAreCreatedInTheirOrder) {
    const QStringList expected = {
        "TabPanel1", "Label1",  "knew",       "Kmake",     "kmakesave", "capturedata",  "Label3",
        "kgen2tod",  "edllist", "cameraname", "Label2",    "masterbox", "reference",    "tcsource",
        "vidrate1",  "tcgstd",  "gpio",       "statkod",   "TextArea1", "BevelButton1", "kmark",
        "krefresh",  "kltc",    "ktod",       "TextArea2", "GroupBox1", "rbnew0",       "rbnew1",
        "rbnew2",    "led0",    "led1",       "led2",      "led3",      "led4",         "led5",
        "led6",      "led7",    "qxrecord",   "qxauto",    "ksave",     "GroupBox4",    "tproject",
        "Label5",    "Label6",  "TCbox",      "tcstd",     "tcpoz",     "showmidi",     "Label4",
        "krecord",
    };
    QStringList created;
    // children() follows the stacking order, later entries on top. Layouts and unnamed helper
    // widgets are skipped, as the expected list does not hold them.
    for (QObject* child : main->content()->children()) {
        if (child->isWidgetType() && !child->objectName().isEmpty())
            created << child->objectName();
    }
    EXPECT_EQ(created, expected);

    const struct {
        const char* top;
        QPoint at;
    } above[] = {
        {"Label5", {136, 245}}, // over led 0
        {"Label6", {387, 245}}, // over led 7
        {"tcpoz", {370, 492}},  // on the rectangle
        {"tcstd", {437, 493}},
    };
    // childAt() gives the topmost visible widget, so each point lies where two controls overlap:
    // (136, 245) is inside both led0, which spans x 124 to 148, and Label5.
    for (const auto& a : above) {
        SCOPED_TRACE(a.top);
        EXPECT_EQ(main->content()->childAt(a.at), control(a.top));
    }
}

// The bevel buttons and the push keys never take the focus; the rest take it
// in the order they were made.
TEST_F(MainLayout, KeyboardFocusMovesInCreationOrder) {
    const QStringList expected = {
        "TabPanel1", "capturedata", "edllist", "cameraname", "reference", "tcsource",
        "vidrate1",  "tcgstd",      "gpio",    "statkod",    "TextArea1", "TextArea2",
        "rbnew0",    "rbnew1",      "rbnew2",  "qxrecord",   "qxauto",    "tproject",
    };
    QStringList order;
    QWidget* w = main->content();
    // The focus chain is a ring through the widgets of the window, so the walk ends when it comes
    // back to the content area.
    do {
        w = w->nextInFocusChain();
        if (!(w->focusPolicy() & Qt::TabFocus))
            continue;
        // Focus can sit in an inner widget, such as the combo box of a selector. Climbing to the
        // direct child of the content finds the control to name, and repeats in a row count once.
        // Widgets outside the content run out of parents and are skipped.
        QWidget* control = w;
        while (control->parentWidget() && control->parentWidget() != main->content())
            control = control->parentWidget();
        if (control->parentWidget() == main->content() &&
            (order.isEmpty() || order.last() != control->objectName()))
            order << control->objectName();
    } while (w != main->content());
    EXPECT_EQ(order, expected);
}

TEST_F(MainLayout, TheNewCommandButtonsExcludeEachOther) {
    main->rbnew(1)->click();
    main->rbnew(2)->click();
    EXPECT_FALSE(main->rbnew(1)->isChecked());
    EXPECT_TRUE(main->rbnew(2)->isChecked());
    EXPECT_FALSE(main->qxrecord()->isChecked()) << "a check box is not one of them";
}

TEST_F(MainLayout, TheLedsStayAboveTheGrowingCaptureList) {
    // Only the height grows, so the LEDs keep their 25 x 25 and their top at 233 while the list's
    // lower edge passes them: 57 + 269 - 1 = 325.
    ASSERT_TRUE(resizeContent({653, 612}));
    ASSERT_EQ(main->capturedata()->geometry().bottom(), 325);
    // The point lies inside led 1 (x 159 to 183, y 233 to 257) and now inside the list as well;
    // the LED wins because it was created later.
    EXPECT_EQ(main->content()->childAt(QPoint(172, 245)), main->led(1));
}

// Without scroll bars nothing shows that there are more cameras: as many rows
// as fit must show, and the wheel and the arrow keys reach the last one.
TEST_F(MainLayout, TheCameraNamesShowMostCamerasAndScrollToTheLast) {
    QTableWidget* names = main->cameraname();
    ASSERT_EQ(names->size(), QSize(178, 169));
    ASSERT_EQ(names->rowCount(), 16);
    EXPECT_EQ(names->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(names->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The height is tied to the capture list's, so the count of visible rows below cannot be met
    // by squeezing the rows.
    for (int row = 0; row < 16; ++row)
        ASSERT_EQ(names->rowHeight(row),
                  main->capturedata()->verticalHeader()->defaultSectionSize())
            << row;

    // Takes a row only when its cell in column 1 lies completely inside the viewport; a row cut
    // off at the edge is left out. The result is in ascending order, so first() is the top row.
    const auto wholeRows = [&] {
        QList<int> rows;
        for (int row = 0; row < names->rowCount(); ++row)
            if (names->viewport()->rect().contains(
                    names->visualRect(names->model()->index(row, 1))))
                rows << row;
        return rows;
    };
    const QList<int> atOpen = wholeRows();
    EXPECT_GE(atOpen.size(), 7);
    ASSERT_FALSE(atOpen.isEmpty());
    EXPECT_EQ(atOpen.first(), 0);
    kestrane::test::shoot(main->content(), QStringLiteral("camera-names"), names->geometry());

    // The arrow keys: the current cell goes down to camera 16, which comes into view.
    names->setFocus();
    // Row 0 is camera 1, so 15 steps down reach row 15, camera 16.
    names->setCurrentCell(0, 1);
    for (int i = 0; i < 15; ++i)
        QTest::keyClick(names, Qt::Key_Down);
    ASSERT_EQ(names->currentRow(), 15);
    EXPECT_TRUE(wholeRows().contains(15)) << "camera 16 is out of sight";
    // Ctrl+Home returns to the first row and must scroll the view back to exactly the rows seen at
    // opening.
    QTest::keyClick(names, Qt::Key_Home, Qt::ControlModifier);
    ASSERT_EQ(names->currentRow(), 0);
    EXPECT_EQ(wholeRows(), atOpen);

    // The wheel, notch by notch down to the end and back up.
    const auto turnWheel = [&](int notches) {
        // One notch is 120 in angle delta units, and a negative y turns towards the end of the
        // list. The event goes straight to the viewport, so no real pointer is involved.
        const QPointF at = names->viewport()->rect().center();
        QWheelEvent wheel(at, names->viewport()->mapToGlobal(at), QPoint(),
                          QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(names->viewport(), &wheel);
    };
    // Stops as soon as row 15 is whole; the limit of 16 notches makes a dead wheel fail the check
    // below instead of looping for ever.
    for (int i = 0; i < 16 && !wholeRows().contains(15); ++i)
        turnWheel(1);
    EXPECT_TRUE(wholeRows().contains(15)) << "the wheel does not reach camera 16";
    for (int i = 0; i < 16 && !wholeRows().contains(0); ++i)
        turnWheel(-1);
    EXPECT_EQ(wholeRows(), atOpen);
}

TEST_F(MainLayout, OnlyTheSelectedPageShowsItsControls) {
    QTabWidget* tabs = main->TabPanel1();
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), "Kestrane");
    EXPECT_EQ(tabs->tabText(1), "Config");
    EXPECT_EQ(tabs->tabText(2), "Help");

    // Each case names one control that the page must show and one of another page that it must
    // hide. All of them share one parent, so changing the tab does not hide them by itself.
    const struct {
        int page;
        const char* shown;
        const char* hidden;
    } cases[] = {
        {0, "capturedata", "krefresh"}, {0, "led3", "TextArea1"}, {1, "krefresh", "capturedata"},
        {1, "tproject", "TextArea1"},   {1, "reference", "led3"}, {2, "TextArea1", "TextArea2"},
        {2, "TextArea1", "knew"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " " << c.shown);
        tabs->setCurrentIndex(c.page);
        EXPECT_TRUE(control(c.shown)->isVisible());
        EXPECT_FALSE(control(c.hidden)->isVisible());
        // The strip under the tabs belongs to no page and has to stay in sight on all three.
        for (const char* strip : {"TCbox", "tcpoz", "tcstd", "showmidi", "Label4", "krecord"})
            EXPECT_TRUE(control(strip)->isVisible()) << strip;
    }
}

TEST_F(MainLayout, AtOpenTheCapturePageIsShownWithItsFirstState) {
    EXPECT_EQ(main->TabPanel1()->currentIndex(), 0);
    EXPECT_FALSE(main->ksave()->isEnabled());
    EXPECT_EQ(main->tcpoz()->text(), "00:00:00:00");
    EXPECT_EQ(main->tcstd()->text(), "P");
    EXPECT_TRUE(main->tcpoz()->font().bold());
    // QFontInfo tells the font actually used, which may differ from the one asked for. The 88
    // pixels below are the label's width in the placement table.
    EXPECT_EQ(QFontInfo(main->tcpoz()->font()).pixelSize(), 14);
    EXPECT_LE(QFontMetrics(main->tcpoz()->font()).horizontalAdvance("00:00:00:00"), 88)
        << "the timecode is cut off";
    EXPECT_EQ(main->capturedata()->rowCount(), 0);
    EXPECT_EQ(main->edllist()->model()->rowCount(), 0);
    EXPECT_EQ(main->TCbox()->fillColor(), QColor(0x80, 0xFF, 0x00));
    // The timecode texts are transparent: the rectangle's fill shows around their letters.
    const QImage strip = main->content()->grab(QRect(329, 480, 117, 26)).toImage();
    // The points are relative to the rectangle at (329, 480): the first two fall inside tcpoz and
    // the third inside tcstd, near the edges where no letter is drawn. The mask drops alpha before
    // comparing.
    for (const QPoint p : {QPoint(5, 2), QPoint(50, 23), QPoint(102, 4)})
        EXPECT_EQ(strip.pixel(p) & 0xFFFFFF, 0x80FF00u) << p.x() << "," << p.y();
    for (int i = 0; i < Main::kLedCount; ++i) {
        EXPECT_EQ(main->led(i)->fillColor(), QColor(Qt::white)) << i;
        EXPECT_EQ(main->led(i)->litcolor, QColor(0x00, 0xFF, 0x00)) << i;
    }
    for (int i = 0; i < Main::kRbnewCount; ++i)
        EXPECT_FALSE(main->rbnew(i)->isChecked()) << i;
    EXPECT_FALSE(main->qxrecord()->isChecked());
    EXPECT_FALSE(main->qxauto()->isChecked());
    EXPECT_TRUE(main->Timer1()->isActive());
    EXPECT_EQ(main->Timer1()->interval(), 100);
    EXPECT_FALSE(main->Timer1()->isSingleShot());
}

TEST_F(MainLayout, CaptionsAndHelpTagsAreWrittenAsTheProgramShowsThem) {
    // Texts are compared letter for letter, blanks included: the tip of kmark ends in one. An
    // empty tip asserts that the control has none.
    const struct {
        const char* name;
        const char* caption;
        const char* tip;
    } cases[] = {
        {"knew", "New",
         "Clear Captured Data and EDL, send command specified on Config page to R7GPX"},
        {"Kmake", "Make EDL", "Make EDL from captured Data"},
        {"kmakesave", "Make and Save", "Make EDL from the Captured Data and Save"},
        {"Label3", "Generated EDL", "EDL Generated from Captured Data"},
        {"cameraname", "", "The Camera name is used as the reel name in the EDL"},
        {"Label2", "Camera Names", ""},
        {"Label5", "1", ""},
        {"Label6", "8", ""},
        {"krefresh", "Refresh", ""},
        {"kltc", "LTC", ""},
        {"masterbox", "Master", ""},
        {"reference", "Reference", ""},
        {"tcsource", "Timecode Source", ""},
        {"vidrate1", "Ref Rate", ""},
        {"tcgstd", "Timecode Standard", ""},
        {"gpio", "GP Output", ""},
        {"statkod", "Stationary Code", ""},
        {"rbnew0", "None", ""},
        {"rbnew1", "LTC", ""},
        {"qxrecord", "GPIO 8 = Remote Record", ""},
        {"kmark", "Mark - space bar", "Add a mark number to current GPO event "},
        {"kgen2tod", "ToD->R7GPX", "Send Computer time to R7GPX"},
        {"BevelButton1", "Conform", "Define Recorder start time"},
        {"ksave", "Save EDL", ""},
        {"ktod", "Time of Day", ""},
        {"capturedata", "", "The Comment can be edited at eny time"},
        {"tcpoz", "00:00:00:00", "Reader Timrcode"},
        {"tcstd", "P", "Reader Standard"},
        {"Label1", "Captured Data", "Raw data from R7GPX"},
        {"Label4", "Timecode + Std", ""},
        {"rbnew2", "Time of day", ""},
        {"qxauto", "Make and Save on Record Stop", ""},
        {"GroupBox1", "New Command", ""},
        {"GroupBox4", "Project Name", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = control(c.name);
        ASSERT_NE(w, nullptr);
        // The widget classes keep their captions under different properties, so the casts are
        // tried in turn. Tables match none of them and leave the caption empty, as the cases for
        // cameraname and capturedata expect.
        QString caption;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            caption = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            caption = l->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            caption = g->title();
        else if (auto* sel = qobject_cast<mselect*>(w))
            caption = sel->GB1()->title();
        EXPECT_EQ(caption, QString::fromLatin1(c.caption));
        EXPECT_EQ(w->toolTip(), QString::fromLatin1(c.tip));
    }
    // Both push keys have opened: the Record key with its own colour and
    // caption, the MIDI status key with the MIDI status.
    EXPECT_EQ(main->krecord()->litcolor, QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(main->krecord()->caption, "Record");
    EXPECT_NE(main->showmidi()->litcolor, QColor(0x80, 0xFF, 0x80));
    EXPECT_EQ(main->showmidi()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(main->knew()->focusPolicy(), Qt::NoFocus);

    const struct {
        const char* name;
        Qt::Alignment horizontal;
    } alignments[] = {
        {"Label1", Qt::AlignLeft},    {"Label3", Qt::AlignLeft},    {"Label4", Qt::AlignLeft},
        {"Label2", Qt::AlignHCenter}, {"Label5", Qt::AlignHCenter}, {"Label6", Qt::AlignHCenter},
        {"tcstd", Qt::AlignHCenter},  {"tcpoz", Qt::AlignHCenter},
    };
    for (const auto& a : alignments) {
        auto* label = qobject_cast<QLabel*>(control(a.name));
        ASSERT_NE(label, nullptr) << a.name;
        // The mask leaves out the vertical part, which the table does not state.
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, a.horizontal) << a.name;
    }
}

TEST_F(MainLayout, HelpTextsShowWholeAndWrapInsideTheirAreas) {
    struct Case {
        QTextEdit* area;
        const char* first;
        const char* last; // the last line with text
        // Counts blank lines too, unlike last, which is looked up after they are removed.
        int lines;
    };
    const Case cases[] = {
        {main->TextArea1(),
         "The Kestrane collects the raw data from the R7GPX - Selected camera's, reader timecode "
         "and time of day timecode. ",
         "The [Conform] key can be used to change the recorder timecode start time before "
         "generating the EDL.",
         12},
        {main->TextArea2(), "R7GPX Configuration Page",
         " When enabled every time record stops the Kestrane will build an edl list and save it "
         "to disk. The file name will include the Project Name, Date and Time. The file will be "
         "saved in the last selected directory, use the save key to define this. ",
         16},
    };
    main->TabPanel1()->setCurrentIndex(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area->objectName().toStdString());
        const QStringList lines = c.area->toPlainText().split('\n');
        EXPECT_EQ(lines.size(), c.lines);
        EXPECT_EQ(lines.first(), c.first);
        // Works on a copy. Lines of blanks alone go, but the lines that stay keep their outer
        // blanks, which the expected last line of TextArea2 has at both ends.
        QStringList withText = lines;
        withText.removeIf([](const QString& l) { return l.trimmed().isEmpty(); });
        EXPECT_EQ(withText.last(), c.last);
        // Long lines wrap at the area's width instead of running out of sight.
        EXPECT_EQ(c.area->horizontalScrollBar()->maximum(), 0);
    }
    EXPECT_TRUE(main->TextArea1()->font().italic());
    EXPECT_FALSE(main->TextArea2()->isReadOnly());
}

TEST_F(MainLayout, ArrayAccessorsRefuseIndicesOutsideTheArray) {
    // 8 and 3 are the first indices past each array and -1 the last before it; led 7 and rbnew 0
    // below are valid ends.
    for (int bad : {-1, 8, 100})
        EXPECT_THROW(main->led(bad), kestrane::OutOfBounds) << bad;
    for (int bad : {-1, 3})
        EXPECT_THROW(main->rbnew(bad), kestrane::OutOfBounds) << bad;
    EXPECT_EQ(main->led(7), control("led7"));
    EXPECT_EQ(main->rbnew(0), control("rbnew0"));
}

TEST_F(MainLayout, ThereIsOneMainWindowUntilItIsDestroyed) {
    EXPECT_EQ(Main::instance(), main);
    EXPECT_TRUE(main->isVisible());
    // From here main points to a destroyed window and must not be used. next is not compared with
    // it, since a new object may get the same address. TearDown destroys the new window.
    Main::destroyInstance();
    Main* next = Main::instance();
    EXPECT_NE(next, nullptr);
    EXPECT_EQ(next->content()->size(), QSize(653, 512));
}
