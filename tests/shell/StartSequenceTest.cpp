/*
 * Runs the program's real start sequence inside the test process and checks what it leaves behind:
 * the settings table and its file, the windows behind the device protocol, the File menu, the
 * keypad and the shutdown. The fixture clears module state before a test and stops the program
 * after it. Tests that need the program running start it themselves, so one of them can put
 * settings on disk first. The settings file holds a name line followed by its value line, and the
 * tests read it directly to check the config calls against it.
 */
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/StartSequence.h"
#include "capture/Main.h"
#include "controls/keybd.h"
#include "controls/lbgpo.h"
#include "controls/qxkey1.h"
#include "core/config.h"
#include "midi/EventList.h"
#include "midi/midiio.h"
#include "protocol/midisr_host.h"
#include "shell/App.h"
#include "shell/MenuBar1.h"
#include "tests/support/TestSupport.h"

namespace {

// Gives an empty list both for an empty file and for one that cannot be opened, so a caller that
// must tell them apart checks QFile::exists as well.
QStringList readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    QTextStream in(&file);
    while (!in.atEnd())
        lines.append(in.readLine());
    return lines;
}

// A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
void writeLines(const QString& path, const QStringList& lines) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    // Declared after the file, so it is destroyed first and flushes its text while the file is
    // still open.
    QTextStream out(&file);
    for (const QString& line : lines)
        out << line << '\n';
}

// Notes what the settings table held when the first window of the program got
// its first event, which happens while the window is being built.
class FirstWindowWatch : public QObject {
public:
    QString firstWindow;
    QString tprojectThen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the first match is kept. While a base class constructor still runs, the object
        // reports the base class name, so such early events are passed over.
        if (firstWindow.isEmpty() && (watched->inherits("Main") || watched->inherits("midiio"))) {
            firstWindow = watched->metaObject()->className();
            tprojectThen = config::getstring("tproject");
        }
        // The event goes on to its receiver; the filter only looks.
        return QObject::eventFilter(watched, event);
    }
};

class StartSequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fresh process starts with the table empty and not yet loaded.
        kestrane::resetModuleState();
    }
    // Also reached when nothing is running: the quitting test has already stopped the program and
    // the build date test never starts it. stopKestrane must cope with both.
    void TearDown() override { kestrane::stopKestrane(); }
};

TEST_F(StartSequenceTest, StoredSettingsAreLoadedAndKept) {
    QStringList stored = {"camera2", "Wide",   "tproject", "Show",  "qxrecord",
                          "true",    "newcmd", "1",        "fpath", "/tmp/edl/"};
    // Five pairs fill ten slots; the rest are padded with empty lines, so the file has the full
    // slotCount lines.
    while (stored.size() < config::slotCount)
        stored.append(QString());
    writeLines(kestrane::test::settingsFile(), stored);

    FirstWindowWatch watch;
    // A filter on the application object sees events of windows that do not exist yet, so it has
    // to be in place before the start.
    App::instance()->installEventFilter(&watch);
    kestrane::startKestrane(*App::instance());
    App::instance()->removeEventFilter(&watch);

    EXPECT_FALSE(watch.firstWindow.isEmpty());
    EXPECT_EQ(watch.tprojectThen, "Show")
        << "settings not loaded when " << watch.firstWindow.toStdString() << " was built";
    EXPECT_EQ(config::getstring("tproject"), "Show");
    EXPECT_EQ(config::getstring("camera2"), "Wide");
    EXPECT_TRUE(config::getbool("qxrecord"));
    EXPECT_EQ(config::getint("newcmd"), 1);
    // Whatever start-up stored, every pair of the file is still there.
    const QStringList after = readLines(kestrane::test::settingsFile());
    // Must stop the test on a mismatch, because the loop below indexes into the list.
    ASSERT_EQ(after.size(), config::slotCount);
    // Only the ten lines written with content are compared, since start-up may have filled later
    // slots.
    for (int line = 0; line < 10; ++line)
        EXPECT_EQ(after[line], stored[line]) << "line " << line + 1;
}

TEST_F(StartSequenceTest, FirstStartCreatesTheFileWithTheFirstChangedValue) {
    kestrane::startKestrane(*App::instance());

    // Start-up stores the ports the MIDI window opened only when it opened
    // some; with no value stored there is no file yet.
    bool anyStored = false;
    // Names sit at even slots and values right after them, so a pair is in use when its even slot
    // is not empty.
    for (int pair = 0; pair < config::pairCount; ++pair)
        anyStored |= !config::state().parray[2 * pair].isEmpty();
    EXPECT_EQ(QFile::exists(kestrane::test::settingsFile()), anyStored);
    EXPECT_EQ(config::getstring("tproject"), "");
    // A name that is not stored reads as an empty string or, as a number, as -1.
    EXPECT_EQ(config::getint("newcmd"), -1);

    // No save call follows: storing a changed value has to write the file at once.
    config::putstring("tproject", "Show");
    const QStringList lines = readLines(kestrane::test::settingsFile());
    ASSERT_EQ(lines.size(), config::slotCount);
    const int pair = config::findconfig("tproject");
    EXPECT_EQ(lines[2 * pair], "tproject");
    EXPECT_EQ(lines[2 * pair + 1], "Show");
}

// The device protocol talks to the real windows once the program has started.
TEST_F(StartSequenceTest, ProtocolReachesTheWindows) {
    kestrane::startKestrane(*App::instance());
    midiio* midi = midiio::instance();
    midi->setvisible(true);
    midi->miditest()->setChecked(true);
    // Emptied after start-up, so the row count and row 0 below can only come from the message sent
    // here.
    midi->eListin()->clear();
    midi->eListout()->clear();

    midisr::midiWindow().outlong(kestrane::ByteBlock{0xB0, 0x01, 0x02});
    EXPECT_EQ(midi->eListout()->line(0), "Output: Long Data B0 01 02 ");
    ASSERT_EQ(midi->eListin()->rowCount(), 1);
    EXPECT_EQ(midi->eListin()->line(0), "control change: B0 01 02 ");
    EXPECT_TRUE(midisr::midiWindow().fvisible());

    // Set through the protocol's interface, then read both from the label and back through the
    // interface, so the two must share one caption.
    midisr::mainWindow().setTcpozCaption(QStringLiteral("01:02:03:04"));
    EXPECT_EQ(Main::instance()->tcpoz()->text(), "01:02:03:04");
    EXPECT_EQ(midisr::mainWindow().tcpozCaption(), "01:02:03:04");
}

// The File items are the main window's own operations, whatever the keys show.
TEST_F(StartSequenceTest, FileItemsSaveAndLoadThroughTheMainWindow) {
    kestrane::startKestrane(*App::instance());
    Main* main = Main::instance();
    MenuBar1* bar = MenuBar1::instance();
    auto& fake = kestrane::test::fakeServices();
    const QString folder = kestrane::test::settingsFolder();

    main->capturedata()->putrow(QStringLiteral("0,0001,10:00:00:00,11:00:00:00,a"));
    // The answer has to be queued before the trigger; with an empty queue the dialog counts as
    // cancelled.
    fake.saveAnswers.push_back(folder + "/list.gpo");
    bar->Filesavegpo->trigger();
    EXPECT_EQ(readLines(folder + "/list.gpo"), QStringList{"0,0001,10:00:00:00,11:00:00:00,a"});

    // Without this the one row found after loading could be the row put in above.
    main->capturedata()->removeAllRows();
    fake.openAnswers.push_back(folder + "/list.gpo");
    bar->FileLoadGPO->trigger();
    ASSERT_EQ(main->capturedata()->rowCount(), 1);

    // The key is disabled at this point, so the save below shows that the menu item does not
    // depend on it.
    ASSERT_FALSE(main->ksave()->isEnabled());
    fake.saveAnswers.push_back(folder + "/show.edl");
    bar->FileSaveEDL->trigger();
    EXPECT_EQ(readLines(folder + "/show.edl"), QStringList{}) << "the list holds no EDL yet";
    // Needed beside the line check, which a missing file would pass too.
    EXPECT_TRUE(QFile::exists(folder + "/show.edl"));
    EXPECT_EQ(main->fpath, folder + "/");
    EXPECT_TRUE(fake.messages.isEmpty());
}

// The typed 10 stands for 10:00:00:00, which is five seconds before the first row's 10:00:05:00.
// Each row moves back by those five seconds, so 10:00:07:10 becomes 10:00:02:10, and the 01:00
// timecodes stay as they were.
TEST_F(StartSequenceTest, TheKeypadsOkConformsTheMainWindowsCaptureList) {
    kestrane::startKestrane(*App::instance());
    Main* main = Main::instance();
    main->capturedata()->putrow("0,0001,01:00:00:00,10:00:05:00,");
    main->capturedata()->putrow("1,0002,01:00:02:00,10:00:07:10,");
    QTest::mouseClick(main->BevelButton1(), Qt::LeftButton);
    keybd* keypad = keybd::instance();
    ASSERT_TRUE(keypad->isVisible());
    keypad->BevelButton4()->click();
    keypad->addkey("1");
    keypad->addkey("0");
    keypad->kok1();
    EXPECT_EQ(main->capturedata()->getrow(0), "0,0001,01:00:00:00,10:00:00:00,");
    EXPECT_EQ(main->capturedata()->getrow(1), "1,0002,01:00:02:00,10:00:02:10,");
}

// Quitting runs the close events of every window the program has, the hidden
// keypad's included, whether the menu quits or the main window is closed; the
// keypad and the MIDI window on screen hold nothing up.
TEST_F(StartSequenceTest, QuittingStoresTheKeypadsPositionShownOrHidden) {
    struct Case {
        const char* name;
        std::function<void()> quit;
        bool othersShown;
    } const cases[] = {
        {"quit", [] { QCoreApplication::quit(); }, false},
        {"main window closed", [] { Main::instance()->close(); }, false},
        {"quit with the others shown", [] { QCoreApplication::quit(); }, true},
        {"main window closed with the others shown", [] { Main::instance()->close(); }, true},
    };
    for (const Case& c : cases) {
        // Every case expects the same position, so each begins with a fresh table; otherwise a
        // value stored by the case before could satisfy it.
        config::initconfig(QStringLiteral("vorlap2"), kestrane::test::settingsFolder());
        kestrane::startKestrane(*App::instance());
        QTest::mouseClick(Main::instance()->BevelButton1(), Qt::LeftButton);
        keybd* keypad = keybd::instance();
        keypad->setGeometry(QRect(QPoint(250, 140), keypad->size()));
        if (c.othersShown)
            midiio::instance()->setvisible(true);
        else
            keypad->hide();
        ASSERT_EQ(keypad->isVisible(), c.othersShown) << c.name;
        ASSERT_EQ(midiio::instance()->isVisible(), c.othersShown) << c.name;

        // Quitting has no effect before the event loop runs, so the request is queued and fires
        // once exec() has started.
        QTimer::singleShot(0, App::instance(), c.quit);
        // Should the program fail to quit, the test ends anyway.
        QTimer failsafe;
        // Ends the loop with code 1 after ten seconds, which fails the check for 0. Being local,
        // the timer is gone before the next case.
        failsafe.setSingleShot(true);
        QObject::connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        failsafe.start(10000);
        EXPECT_EQ(App::instance()->exec(), 0) << c.name;

        // Read before the program is stopped, so the close events alone must have stored the
        // position.
        EXPECT_EQ(config::getint("k1_left"), 250) << c.name;
        EXPECT_EQ(config::getint("k1_top"), 140) << c.name;
        kestrane::stopKestrane();
        QFile::remove(kestrane::test::settingsFile());
    }
}

TEST_F(StartSequenceTest, BuildDateIsWhenTheBuildWasConfigured) {
    const QDateTime built = App::instance()->BuildDate();
    ASSERT_TRUE(built.isValid());
    // Configured before this test program was linked, so never after it.
    const QDateTime linked = QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
    // The executable's modification time stands in for the time of linking.
    EXPECT_LE(built, linked);
    EXPECT_GT(built, QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
}

} // namespace
