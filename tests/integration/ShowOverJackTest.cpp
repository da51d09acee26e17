/*
 * Runs the program from its start sequence to its shutdown against the unit emulator. SetUp writes
 * a settings file before starting, so that the program opens the unit's ports by itself with
 * recording and automatic mode ticked. The test then sends a short show as input reports; input 8
 * starts and stops the recording. The outcome is read from outside: the tally messages at the unit
 * and the EDL file on disk, compared with a stored one, and then the window's cleared state.
 */
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTextStream>

#include "app/StartSequence.h"
#include "capture/Main.h"
#include "controls/lbgpo.h"
#include "controls/qxkey.h"
#include "core/ByteBlock.h"
#include "core/config.h"
#include "midi/midiio.h"
#include "shell/App.h"
#include "tests/integration/JackFixture.h"
#include "tests/support/TestSupport.h"

namespace kestrane::test {
namespace {

// A file that can't be opened gives one line naming its path instead of an empty list. Two
// unreadable files with different paths thus never compare equal. Text mode turns Windows line
// ends into plain ones, so these make no difference.
QStringList readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {QStringLiteral("<cannot read ") + path + u'>'};
    QStringList lines;
    QTextStream in(&file);
    while (!in.atEnd())
        lines << in.readLine();
    return lines;
}

// The whole program against the unit emulator over a real JACK server:
// nothing but the settings file, MIDI and the files the program writes.
class ShowOverJack : public JackFixture {
protected:
    void SetUp() override {
        JackFixture::SetUp();
        if (!unit)
            return;
        edlFolder = QDir(settingsFolder()).filePath(QStringLiteral("edl"));
        QDir().mkpath(edlFolder);
        // As the operator left them: both boxes ticked, the unit's ports chosen.
        const QStringList stored = {
            "qxrecord",
            "true",
            "qxauto",
            "true",
            "minport",
            text(unit->outputClient() + ":" + unit->outputPort()),
            "moutport",
            text(unit->inputClient() + ":" + unit->inputPort()),
            // the same ports by device name, for the Windows-style transport
            "midiin",
            text(unit->outputClient() + ":" + unit->outputPort()),
            "midiout",
            text(unit->inputClient() + ":" + unit->inputPort()),
            "tproject",
            "Show",
            "fpath",
            edlFolder + "/",
            "camera0",
            "Wide",
        };
        QFile file(settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream out(&file);
        // The file has one line per slot, with a key and its value on alternate lines. Slots past
        // the stored pairs are written as empty lines.
        for (int i = 0; i < config::slotCount; ++i)
            out << (i < stored.size() ? stored[i] : QString()) << '\n';
        // Closed before the program starts, so that the complete settings are on disk when it
        // reads them.
        file.close();

        resetModuleState();
        startKestrane(*App::instance());
        main = Main::instance();
    }

    void TearDown() override {
        // Without a unit SetUp returned before starting the program, so there is nothing to stop.
        if (unit)
            stopKestrane();
        JackFixture::TearDown();
    }

    std::vector<unitemu::Bytes> tallies() const {
        std::vector<unitemu::Bytes> out;
        // Picks the tallies out of everything received by their command byte, 0x0C at index 3. The
        // size is tested first, since real-time messages are a single byte.
        for (const unitemu::Bytes& m : unit->received())
            if (m.size() > 3 && m[3] == 0x0C)
                out.push_back(m);
        return out;
    }

    QString edlFolder;
    Main* main = nullptr;
};

TEST_F(ShowOverJack, RemoteRecordCapturesTheShowAndSavesItsEdlWhenRecordingStops) {
    midiio* midi = midiio::instance();
    // Devices light their lamps when the polling thread hands their opening over.
    ASSERT_TRUE(waitFor([midi] { return midi->minopen()->lit && midi->moutopen()->lit; }));
    ASSERT_TRUE(reachUnit([](const unitemu::Bytes& m) {
        midiio::instance()->outlong(ByteBlock(m.data(), m.size()));
    }));
    // Sets the date and time in the name of the saved file: 26 March 2018 at 9:05 gives
    // 18_3_26_9_5, without leading zeros.
    fakeServices().clock = QDateTime(QDate(2018, 3, 26), QTime(9, 5, 0));
    unit->clearReceived();

    struct Report {
        std::uint16_t inputs;
        unitemu::Timecode reader, tod;
    };
    // Input 8 is bit 7, hence 0x0080. The reports between switch single inputs, add one to another
    // (0x0001, then 0x0003) and reach the second byte with 0x0104.
    const Report show[] = {
        {0x0080, {10, 0, 0, 0}, {9, 0, 0, 0}}, // input 8: recording starts
        {0x0001, {10, 0, 1, 0}, {9, 0, 1, 0}},   {0x0003, {10, 0, 2, 10}, {9, 0, 2, 10}},
        {0x0002, {10, 0, 3, 20}, {9, 0, 3, 20}}, {0x0104, {10, 0, 4, 0}, {9, 0, 4, 0}},
        {0x0004, {10, 0, 5, 0}, {9, 0, 5, 0}},   {0x0001, {10, 0, 6, 0}, {9, 0, 6, 0}},
        {0x0080, {10, 0, 7, 0}, {9, 0, 7, 0}}, // input 8 again: recording stops
    };
    // Waits for room before each report, as they follow each other without a pause.
    for (const Report& r : show)
        ASSERT_TRUE(unit->sendWhenRoom(unitemu::report11(r.inputs, 0x05, r.reader, r.tod),
                                       std::chrono::seconds(5)));

    const QString saved = QDir(edlFolder).filePath(QStringLiteral("Show_18_3_26_9_5.EDL"));
    ASSERT_TRUE(waitFor([&] { return QFile::exists(saved); }));
    ASSERT_TRUE(unit->waitForReceived(2, std::chrono::seconds(5)));

    // The byte after 0x05 holds its high bit: 01 makes the outputs 0x85, 00 leaves the 0x05 that
    // the reports carry.
    const std::vector<unitemu::Bytes> expectedTallies = {
        {0xF0, 0x7E, 0x7F, 0x0C, 0x01, 0x05, 0x01, 0xF7}, // outputs 85: recording
        {0xF0, 0x7E, 0x7F, 0x0C, 0x01, 0x05, 0x00, 0xF7}, // outputs 05: stopped
    };
    EXPECT_EQ(tallies(), expectedTallies);
    EXPECT_EQ(readLines(saved),
              readLines(QStringLiteral(KESTRANE_TEST_DATA "/Show_18_3_26_9_5.EDL")));
    // New followed the save: the next show starts from an empty list.
    EXPECT_EQ(main->capturedata()->rowCount(), 0);
    EXPECT_FALSE(main->krecord()->lit);
    EXPECT_TRUE(fakeServices().messages.isEmpty())
        << fakeServices().messages.join('|').toStdString();
}

} // namespace
} // namespace kestrane::test
