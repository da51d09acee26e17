/*
 * Drives the main window as an operator and the unit would, and checks the captured rows, LEDs,
 * EDL lines, saved files and sent messages. Most reports enter through addgpo directly; one is
 * injected as MIDI bytes to cover the whole path through the protocol. The fixture makes both
 * windows anew for each test, opens the unit's ports and sets the clock to 26 March 2018,
 * 09:05:07, from which the expected file names and titles follow. Recording must be on before a
 * report can become a row.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "capture/logic/CaptureListModel.h"
#include "controls/qxled.h"
#include "core/config.h"
#include "tests/capture/CaptureFixture.h"

namespace kestrane::test {
namespace {

class Capture : public CaptureFixture {
protected:
    // One digit for each LED, LED 0 first, so the lowest bit of a report stands on the left: 05 is
    // bits 0 and 2 and reads "10100000".
    QString leds() const {
        QString out;
        for (int i = 0; i < Main::kLedCount; ++i)
            out += main->led(i)->fillColor() == main->led(i)->litcolor ? u'1' : u'0';
        return out;
    }
};

// The record tally as the unit receives it: output byte 85 packs to 05 01.
const ByteBlock kTallyOn{0xF0, 0x7E, 0x7F, 0x0C, 0x01, 0x05, 0x01, 0xF7};
// Output byte 05 has no top bit, so it stays 05 and the top-bit byte behind it is 00.
const ByteBlock kTallyOff{0xF0, 0x7E, 0x7F, 0x0C, 0x01, 0x05, 0x00, 0xF7};

TEST_F(Capture, ReportsLightTheLedsAndAreCapturedOnlyWhileRecording) {
    // With the output closed nothing could be sent, and the empty tally list at the end would
    // prove nothing.
    ASSERT_TRUE(midiio::instance()->moutopen()->lit);
    main->addgpo("0005", "10:00:00:00", "10:00:01:00");
    // The LEDs follow every report, but a row needs recording, which is still off here.
    EXPECT_EQ(leds(), "10100000");
    EXPECT_TRUE(captureLines().isEmpty());

    setRecording(true);
    main->addgpo("0081", "10:00:00:00", "10:00:01:00");
    EXPECT_EQ(leds(), "10000001");
    main->addgpo("FF02", "10:00:00:05", "10:00:01:05");
    EXPECT_EQ(leds(), "01000000") << "bits above 7 light nothing";
    // The camera text stays exactly as it came, blanks included.
    main->addgpo(" 0001", "10:00:00:10", "10:00:01:10");
    // The leading blank leaves all LEDs dark, though the row below keeps the text.
    EXPECT_EQ(leds(), "00000000");
    const QStringList expected = {"0,0081,10:00:00:00,10:00:01:00,",
                                  "1,FF02,10:00:00:05,10:00:01:05,",
                                  "2, 0001,10:00:00:10,10:00:01:10,"};
    // A row reads index, camera, reader timecode, time of day and comment; the comment is still
    // empty, hence the comma at the end.
    EXPECT_EQ(captureLines(), expected);
    EXPECT_EQ(main->capturedata()->cell(2, 1), " 0001");
    EXPECT_TRUE(tallies().empty()) << "capturing sends nothing";
}

// Traces a packed message to its row. The six payload bytes 01 40 10 00 00 05 are followed by the
// top-bit byte 20, binary 100000 for six bytes: its first bit belongs to the first byte and turns
// 01 into 81. With n = 6 the message carries one timecode, which serves as both reader and time of
// day.
TEST_F(Capture, ReportFromTheUnitBecomesARow) {
    setRecording(true);
    // Inputs 81, outputs 40, reader and time of day 10:00:00:05.
    VirtualMidi::inject(source, {ByteBlock{0xF0, 0x7E, 0x7F, 0x2F, 0x06, 0x01, 0x40, 0x10, 0x00,
                                           0x00, 0x05, 0x20, 0xF7}});
    // Runs the event loop while waiting, up to two seconds, for the row to appear.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->capturedata()->rowCount() == 1; }, 2000));
    EXPECT_EQ(captureLines(), QStringList{"0,0081,10:00:00:05,10:00:00:05,"});
    EXPECT_EQ(leds(), "10000001");
}

TEST_F(Capture, InputEightTogglesRecordingWhenRemoteRecordIsTicked) {
    main->qxrecord()->setChecked(true);
    // The tally is built on the last reported output byte: 05 with bit 7 set goes out as 85 when
    // recording starts, and as 05 again when it stops.
    midisr::state().gpoutbyte = 0x05;

    main->addgpo("0080", "10:00:00:00", "11:00:00:00");
    EXPECT_TRUE(main->krecord()->lit);
    EXPECT_TRUE(captureLines().isEmpty()) << "the switching report is not captured";
    main->addgpo("0001", "10:00:01:00", "11:00:01:00");
    // 81 is input eight together with input one. Bit 7 decides: the report stops recording, and
    // its camera bit makes no row.
    main->addgpo("0081", "10:00:02:00", "11:00:02:00");
    EXPECT_FALSE(main->krecord()->lit);
    main->addgpo("0002", "10:00:03:00", "11:00:03:00");

    EXPECT_EQ(captureLines(), QStringList{"0,0001,10:00:01:00,11:00:01:00,"});
    EXPECT_EQ(tallies(), (std::vector<ByteBlock>{kTallyOn, kTallyOff}));
    // The last report, 0002, came after the stop: it lights LED 1 but is not captured.
    EXPECT_EQ(leds(), "01000000");
}

// The same report 0080 that switches recording in the test before is here an ordinary camera: it
// makes a row, and recording stays on without a tally.
TEST_F(Capture, InputEightIsACameraWhenRemoteRecordIsUnticked) {
    setRecording(true);
    main->addgpo("0080", "10:00:00:00", "11:00:00:00");
    EXPECT_TRUE(main->krecord()->lit);
    EXPECT_EQ(captureLines(), QStringList{"0,0080,10:00:00:00,11:00:00:00,"});
    EXPECT_TRUE(tallies().empty());
}

TEST_F(Capture, RecordKeyTogglesAndSendsTheTally) {
    EXPECT_EQ(main->krecord()->caption, "Record");
    EXPECT_EQ(main->krecord()->litcolor, QColor(0xFF, 0x00, 0x00));

    midisr::state().gpoutbyte = 0x05;
    press(main->krecord());
    EXPECT_TRUE(main->krecord()->lit);
    press(main->krecord());
    EXPECT_FALSE(main->krecord()->lit);
    // Output 8 follows the record state whatever the unit last reported.
    midisr::state().gpoutbyte = 0x85;
    press(main->krecord());
    press(main->krecord());
    // Both rounds give the same pair. Starting from 05 or from 85, bit 7 is set for on and cleared
    // for off, and the other output bits are kept.
    EXPECT_EQ(tallies(), (std::vector<ByteBlock>{kTallyOn, kTallyOff, kTallyOn, kTallyOff}));
}

TEST_F(Capture, WithTheOutputClosedRecordingChangesButNothingIsSentOrSaved) {
    main->qxauto()->setChecked(true);
    main->tproject()->setText("Show");
    // The key was lit by the fixture's open; one press closes the output.
    press(midiio::instance()->moutopen());
    ASSERT_FALSE(midiio::instance()->moutopen()->lit);

    press(main->krecord());
    main->addgpo("0001", "10:00:00:00", "11:00:00:00");
    press(main->krecord());

    EXPECT_FALSE(main->krecord()->lit);
    EXPECT_TRUE(tallies().empty());
    // The row stays although automatic saving is ticked: with the output closed, stopping neither
    // saves nor clears.
    EXPECT_EQ(captureLines().size(), 1);
    EXPECT_TRUE(edlLines().isEmpty());
    EXPECT_TRUE(QDir(services().application).entryList({"*.EDL"}, QDir::Files).isEmpty());
}

// The file name is the project, then year, month, day, hour and minute from the fixture's clock:
// Show, 18, 3, 26, 9, 5. An event runs from its own row to the next one, so two rows give one
// event, 10:00:00:00 to 10:00:05:00, and the last row only ends it. The comment in column 4
// becomes the line "* Mark 3".
TEST_F(Capture, StoppingSavesTheEdlUnderTheProjectAndTimeThenStartsAfresh) {
    main->qxauto()->setChecked(true);
    main->tproject()->setText("Show");
    main->fmark = 3;
    press(main->krecord());
    main->addgpo("0001", "10:00:00:00", "11:00:00:00");
    main->addgpo("0002", "10:00:05:00", "11:00:05:00");
    main->capturedata()->setCell(0, 4, "Mark 3");
    press(main->krecord());

    // fpath is empty: the bare name lands in the program's folder.
    const QString file = QDir(services().application).filePath("Show_18_3_26_9_5.EDL");
    const QStringList expected = {
        "TITLE:   QX Kestrane Show Monday, 26 March 2018 09:05:07",
        "FCM: EBU",
        "0001 Reel1 AA/V      C        10:00:00:00 10:00:05:00 11:00:00:00 11:00:05:00 ",
        "* Mark 3",
    };
    EXPECT_EQ(readLines(file), expected);
    EXPECT_TRUE(captureLines().isEmpty());
    EXPECT_TRUE(edlLines().isEmpty());
    // The mark count starts again with the empty list, so the next recording begins at Mark 1.
    EXPECT_EQ(main->fmark, 0);
    EXPECT_FALSE(main->ksave()->isEnabled());
    EXPECT_TRUE(services().messages.isEmpty());
}

TEST_F(Capture, AutomaticNameUsesTheLastEdlFolderWithoutLeadingZeros) {
    const QString folder = QDir(services().application).filePath("edl");
    QDir().mkpath(folder);
    // fpath is used with its closing slash, as the part in front of the file name.
    main->fpath = folder + "/";
    main->qxauto()->setChecked(true);
    main->tproject()->setText("Final");
    services().clock = QDateTime(QDate(2031, 11, 4), QTime(23, 59, 59));
    // Recording starts and stops without a single report; a file is written all the same.
    press(main->krecord());
    press(main->krecord());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Final_31_11_4_23_59.EDL"});
}

TEST_F(Capture, AFailedAutomaticSaveKeepsBothLists) {
    // A folder where the file should be cannot be replaced by it.
    const QString folder = services().application + "/";
    // Takes the exact name the save will choose at the fixture's time, so that creating the file
    // must fail.
    QDir().mkpath(folder + "Show_18_3_26_9_5.EDL");
    main->fpath = folder;
    main->qxauto()->setChecked(true);
    main->tproject()->setText("Show");
    main->fmark = 2;
    press(main->krecord());
    main->addgpo("0001", "10:00:00:00", "11:00:00:00");
    main->addgpo("0000", "10:00:05:00", "11:00:05:00");
    press(main->krecord());

    EXPECT_EQ(services().messages, QStringList{"Cannot create file"});
    EXPECT_EQ(captureLines().size(), 2);
    // The three lines are the title, the FCM line and one event: row 0001 is ended by row 0000,
    // which makes no event of its own.
    EXPECT_EQ(edlLines().size(), 3) << "the EDL made for the file is still shown";
    EXPECT_EQ(main->fmark, 2);

    // The operator can still save it by hand.
    const QString byHand = folder + "Show.edl";
    // Queues the path that the save question in saveedl will be answered with.
    services().saveAnswers.push_back(byHand);
    main->saveedl();
    EXPECT_EQ(readLines(byHand), edlLines());
}

TEST_F(Capture, AutomaticSaveIntoAMissingFolderWritesNothingAndKeepsTheLists) {
    main->fpath = services().application + "/gone/";
    main->qxauto()->setChecked(true);
    press(main->krecord());
    main->addgpo("0001", "10:00:00:00", "11:00:00:00");
    press(main->krecord());
    // Unlike a file that cannot be created, a missing folder gives no message; the kept row is the
    // only sign that nothing was saved.
    EXPECT_TRUE(services().messages.isEmpty());
    EXPECT_EQ(captureLines().size(), 1);
    EXPECT_FALSE(QDir(services().application + "/gone").exists());
}

// Covers both halves of the condition: a stop with the box unticked, then a start with it ticked.
// The row of the first recording survives both, so starting does not clear the list either.
TEST_F(Capture, StartingToRecordOrAutoUntickedSavesNothing) {
    main->tproject()->setText("Show");
    press(main->krecord());
    main->addgpo("0001", "10:00:00:00", "11:00:00:00");
    press(main->krecord());
    main->qxauto()->setChecked(true);
    press(main->krecord());
    EXPECT_TRUE(QDir(services().application).entryList({"*.EDL"}, QDir::Files).isEmpty());
    EXPECT_EQ(captureLines().size(), 1);
}

// One marking case: the list and mark count before, and the marked row, its comment and the count
// after. A row that already holds the latest mark keeps it, in any letter case, and the count
// stays: fmark 5 with "mark 5" remains 5. Any other comment, typed or an older mark, is replaced
// by the next number: fmark 4 with "Mark 1" gives "Mark 5".
struct MarkCase {
    const char* what;
    int rows;           // captured before marking
    int selected;       // -1: none
    int lastMark;       // fmark before
    const char* before; // comment of the row that is marked, before
    int markedRow;      // -1: no row marked
    const char* after;  // its comment after
    int fmarkAfter;
};

class Marks : public Capture, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(Marks, MarkTheSelectedOrLastRow) {
    const MarkCase& c = GetParam();
    setRecording(true);
    for (int r = 0; r < c.rows; ++r)
        main->addgpo("0001", "10:00:00:00", "11:00:00:00");
    main->fmark = c.lastMark;
    // Without a selection the last row is the target. With no rows this is -1, and the comment
    // below is not set.
    const int target = c.selected >= 0 ? c.selected : c.rows - 1;
    if (target >= 0)
        main->capturedata()->setCell(target, 4, c.before);
    main->capturedata()->setSelectedRow(c.selected);

    QTest::mouseClick(main->kmark(), Qt::LeftButton);

    EXPECT_EQ(main->fmark, c.fmarkAfter);
    for (int r = 0; r < c.rows; ++r) {
        // The marked row must show its new comment, a target left unmarked its old one, and the
        // others stay empty.
        const QString expect = r == c.markedRow ? c.after : r == target ? c.before : "";
        EXPECT_EQ(main->capturedata()->cell(r, 4), expect) << "row " << r;
    }
    // Marking drops the selection, so the next mark goes to the newest row again.
    EXPECT_EQ(main->capturedata()->selectedRow(), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Marks,
    ::testing::Values(MarkCase{"no rows", 0, -1, 0, "", -1, "", 0},
                      MarkCase{"last row of three", 3, -1, 0, "", 2, "Mark 1", 1},
                      MarkCase{"last mark again", 3, -1, 1, "Mark 1", 2, "Mark 1", 1},
                      MarkCase{"small letters", 3, -1, 5, "mark 5", 2, "mark 5", 5},
                      MarkCase{"selected typed comment", 3, 0, 4, "wide shot", 0, "Mark 5", 5},
                      MarkCase{"selected older mark", 3, 0, 4, "Mark 1", 0, "Mark 5", 5}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in a test name: "no rows" becomes
        // "no_rows".
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ')
                ch = '_';
        return name;
    });

// The second call finds the last row already holding the latest mark and changes nothing. Only
// after a new row arrives does the third call give number 2.
TEST_F(Capture, MarksFollowNewRows) {
    setRecording(true);
    for (int r = 0; r < 3; ++r)
        main->addgpo("0001", "10:00:00:00", "11:00:00:00");
    main->Markgpo();
    main->Markgpo();
    main->addgpo("0002", "10:00:01:00", "11:00:01:00");
    main->Markgpo();
    EXPECT_EQ(main->capturedata()->cell(2, 4), "Mark 1");
    EXPECT_EQ(main->capturedata()->cell(3, 4), "Mark 2");
    EXPECT_EQ(main->fmark, 2);
}

TEST_F(Capture, SpaceBarMarksOncePerPress) {
    setRecording(true);
    main->addgpo("0001", "10:00:00:00", "11:00:00:00");
    // Held for two seconds: twenty firings, one mark.
    services().spaceDown = true;
    // Calls the timer's action directly, so the number of firings is exact and does not depend on
    // real time.
    for (int i = 0; i < 20; ++i)
        main->Timer1_Action();
    services().spaceDown = false;
    // This firing sees the bar up, so the next press counts as a new one.
    main->Timer1_Action();
    EXPECT_EQ(main->fmark, 1);

    // Five taps, a new row before each.
    for (int tap = 0; tap < 5; ++tap) {
        main->addgpo("0001", "10:00:00:00", "11:00:00:00");
        services().spaceDown = true;
        main->Timer1_Action();
        services().spaceDown = false;
        main->Timer1_Action();
    }
    // One mark from the long press and five from the taps; row 0 holds Mark 1, so row r holds Mark
    // r + 1.
    EXPECT_EQ(main->fmark, 6);
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(main->capturedata()->cell(r, 4), QString("Mark %1").arg(r + 1));
}

TEST_F(Capture, SpaceBarOnTheCaptureListStillMarksTheNewestRow) {
    // The operator picked row 0 earlier and the list kept the keyboard focus:
    // the bar must not select that row again behind the operator's back.
    setRecording(true);
    for (int r = 0; r < 3; ++r)
        main->addgpo("0001", "10:00:00:00", "11:00:00:00");
    lbgpo* list = main->capturedata();
    const QRect item = list->visualRect(list->rows()->index(0, 0));
    // A real click, not setSelectedRow, so that the list also takes the focus and remembers row 0
    // as its current row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    ASSERT_EQ(list->selectedRow(), 0);
    main->Markgpo();
    ASSERT_EQ(list->cell(0, 4), "Mark 1");

    main->addgpo("0002", "10:00:01:00", "11:00:01:00");
    // The press has two sides: spaceDown is what the timer's action reads, and the key event is
    // what the focused list gets. The test needs both, as with a real keyboard.
    services().spaceDown = true;
    QTest::keyPress(list, Qt::Key_Space);
    main->Timer1_Action();
    services().spaceDown = false;
    QTest::keyRelease(list, Qt::Key_Space);
    main->Timer1_Action();

    // If the key had selected row 0 again, the mark would have gone there and the new row 3 would
    // have stayed blank.
    EXPECT_EQ(list->cell(3, 4), "Mark 2");
    EXPECT_EQ(main->fmark, 2);
    EXPECT_EQ(list->selectedRow(), -1);
}

TEST_F(Capture, SpaceBarAfterTickingABoxLeavesTheBox) {
    main->TabPanel1()->setCurrentIndex(1);
    main->activateWindow();
    // Only an active window has a focus widget, and the key below is sent to that widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    setRecording(true);
    main->addgpo("0001", "10:00:00:00", "11:00:00:00");
    for (QCheckBox* box : {main->qxrecord(), main->qxauto()}) {
        SCOPED_TRACE(box->objectName().toStdString());
        // A click goes to the widget's centre by default, which can lie beyond a short caption; 6
        // pixels from the left edge hits the box itself.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        ASSERT_TRUE(box->isChecked());
        QWidget* focus = QApplication::focusWidget();
        // If the click left no widget with the focus, the key goes to the window instead.
        QTest::keyClick(focus ? focus : main, Qt::Key_Space);
        EXPECT_TRUE(box->isChecked()) << "the bar marks; it does not untick the box";
    }
}

TEST_F(Capture, SpaceBarAfterNamingACameraLeavesTheName) {
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    setRecording(true);
    main->addgpo("0001", "10:00:00:00", "11:00:00:00");

    // The operator picks camera 1's name and types a new one: the list keeps the focus.
    QTableWidget* names = main->cameraname();
    const QRect cell = names->visualRect(names->model()->index(0, 1));
    QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, cell.center());
    // The first key opens the cell's editor, which then takes the focus; the remaining letters and
    // Return must therefore go to the focus widget and no longer to the list.
    QTest::keyClick(names, 'C');
    QTest::keyClicks(QApplication::focusWidget(), "amera One");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(names->item(0, 1)->text(), "Camera One");
    // The test depends on this: a list that still has the focus would take the bar as the first
    // letter of a new name.
    ASSERT_EQ(QApplication::focusWidget(), names);

    services().spaceDown = true;
    QTest::keyPress(names, Qt::Key_Space);
    main->Timer1_Action();
    services().spaceDown = false;
    // Sent to whatever has the focus now, since the press may have opened an editor.
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Space);
    // Whatever the bar opened is closed by the next click elsewhere.
    QTest::mouseClick(main->capturedata()->viewport(), Qt::LeftButton);
    QCoreApplication::processEvents();

    EXPECT_EQ(main->capturedata()->cell(0, 4), "Mark 1");
    EXPECT_EQ(names->item(0, 1)->text(), "Camera One") << "the bar marks; it renames nothing";
}

// The other space bar tests call the timer's action themselves; here the window's own timer has to
// fire while the event loop runs.
TEST_F(Capture, TimerWatchesTheSpaceBar) {
    setRecording(true);
    main->addgpo("0001", "10:00:00:00", "11:00:00:00");
    services().spaceDown = true;
    EXPECT_TRUE(QTest::qWaitFor([&] { return main->fmark == 1; }, 2000));
}

TEST_F(Capture, NewEmptiesBothListsAndSendsNothingWithoutACommand) {
    // Commands are sent for choices 1 and 2; these three values lie outside them.
    for (int choice : {-1, 0, 3}) {
        SCOPED_TRACE(choice);
        setRecording(true);
        main->addgpo("0001", "10:00:00:00", "11:00:00:00");
        // Ends the event of the row before, so that Kmake has something to build and ksave becomes
        // enabled.
        main->addgpo("0000", "10:00:01:00", "11:00:01:00");
        QTest::mouseClick(main->Kmake(), Qt::LeftButton);
        ASSERT_TRUE(main->ksave()->isEnabled());
        main->fmark = 4;
        main->fnewcmd = choice;
        const std::size_t sentBefore = VirtualMidi::sent().size();

        QTest::mouseClick(main->knew(), Qt::LeftButton);

        EXPECT_TRUE(captureLines().isEmpty());
        EXPECT_TRUE(edlLines().isEmpty());
        EXPECT_EQ(main->fmark, 0);
        EXPECT_FALSE(main->ksave()->isEnabled());
        // Compares counts, not an empty list, because earlier messages stay in the record.
        EXPECT_EQ(VirtualMidi::sent().size(), sentBefore);
        EXPECT_TRUE(main->krecord()->lit) << "New leaves the recording state";
    }
}

TEST_F(Capture, NewSendsTheChosenCommand) {
    const struct {
        int choice;
        // Command byte, at position 3, of the first message the choice sends.
        std::uint8_t firstCommand;
        // A whole message that must be somewhere among those sent, at any position.
        ByteBlock among;
    } cases[] = {
        // LTC: the unit's record timecode from its reader.
        {1, 0x05, ByteBlock{0xF0, 0x7E, 0x7F, 0x05, 0x02, 0x06, 0x02, 0x00, 0xF7}},
        // Time of day: the computer's clock first.
        {2, 0x0F, ByteBlock{0xF0, 0x7E, 0x7F, 0x05, 0x02, 0x06, 0x03, 0x00, 0xF7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        main->capturedata()->putrow("0,0001,10:00:00:00,11:00:00:00,");
        main->fnewcmd = c.choice;
        // Messages of the round before are still recorded; only those from this index on belong to
        // this choice.
        const std::size_t before = VirtualMidi::sent().size();
        main->newcmd();
        const std::vector<VirtualMidi::Sent> sent = VirtualMidi::sent();
        // Must hold before sent[before] is read, which would otherwise lie past the end.
        ASSERT_GT(sent.size(), before);
        EXPECT_EQ(sent[before].data.at(3), c.firstCommand);
        bool found = false;
        for (std::size_t i = before; i < sent.size(); ++i)
            found |= sent[i].data == c.among;
        EXPECT_TRUE(found);
        EXPECT_TRUE(captureLines().isEmpty());
    }
}

TEST_F(Capture, CheckBoxesAreStoredAndRestored) {
    EXPECT_FALSE(main->qxrecord()->isChecked());
    EXPECT_FALSE(main->qxauto()->isChecked());
    // Opening stores nothing.
    for (const char* key : {"qxrecord", "qxauto"}) {
        config::findconfig(key);
        EXPECT_FALSE(config::state().cfound) << key;
    }

    QTest::mouseClick(main->qxrecord(), Qt::LeftButton);
    EXPECT_TRUE(config::getbool("qxrecord"));
    main->qxauto()->setChecked(true);
    main->qxauto()->setChecked(false);
    EXPECT_FALSE(config::getbool("qxauto"));
    // Written past the window, so the tick found after the restart can only come from the stored
    // settings.
    config::putbool("qxauto", true);

    Main::destroyInstance();
    // The old pointer died with the window; the new one reads the stored values as it is made.
    main = Main::instance();
    EXPECT_TRUE(main->qxrecord()->isChecked());
    EXPECT_TRUE(main->qxauto()->isChecked());
}

} // namespace
} // namespace kestrane::test
