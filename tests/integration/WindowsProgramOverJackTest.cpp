/*
 * Runs the MIDI window against an emulated unit over JACK ports and follows bytes both ways.
 * Commands leave through the window's outlong and are compared with what the unit received;
 * messages from the unit come in through the polling thread and end as lines in the input list,
 * decoder state and captures on the recording host. Because delivery crosses threads, the tests
 * first wait for lit lamps, then for a working path in the direction they use, and only then send
 * what they measure. The last test ends the event loop under constant input and destroys the
 * window.
 */
#include <atomic>
#include <thread>

#include <QComboBox>
#include <QPointer>
#include <QTimer>

#include "controls/qxkey.h"
#include "core/config.h"
#include "midi/EventList.h"
#include "midi/MidiWindowProtocolHost.h"
#include "midi/midiio.h"
#include "midi/midithread.h"
#include "protocol/midisr_commands.h"
#include "protocol/midisr_host.h"
#include "protocol/midisr_state.h"
#include "tests/integration/JackFixture.h"
#include "tests/integration/MidiWindowOverJack.h"
#include "tests/support/TestSupport.h"

namespace kestrane::test {
namespace {

using RecordingHost = RecordingMainHost;

// The real MIDI window on the Windows-style transport, its devices the unit's
// JACK ports, with only the polling thread delivering their events.
class DevicesOverJack : public MidiWindowOverJack {
protected:
    static int entryOf(const QComboBox* combo, const QString& name) {
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i) == name)
                return i;
        // Doubles as the combo box's own index for no selection. Tests that ask for an index above
        // 0 thus rule out both a missing name and the first entry.
        return -1;
    }

    // The window with the unit's devices saved, so that it opens them as it opens.
    midiio* windowOnUnit() {
        config::putstring(QStringLiteral("midiin"), unitSourceName);
        config::putstring(QStringLiteral("midiout"), unitDestinationName);
        midiio* w = midiio::instance();
        w->setvisible(true);
        return w;
    }

    bool lampsLit() {
        midiio* w = midiio::instance();
        // Both lamps must be lit in the same look, so a device that opens late simply prolongs the
        // wait.
        return waitFor([w] { return w->minopen()->lit && w->moutopen()->lit; });
    }

    bool reachUnitFromWindow() {
        return reachUnit([](const unitemu::Bytes& m) {
            midiio::instance()->outlong(ByteBlock(m.data(), m.size()));
        });
    }

    bool hearUnitInWindow() {
        return hearUnit({0xF8}, [] {
            const auto* list = midiio::instance()->eListin();
            return list->rowCount() > 0 && list->line(0).startsWith(QStringLiteral("realtime: F8"));
        });
    }
};

TEST_F(DevicesOverJack, TheUnitsPortsAreListedAsDevices) {
    midiio* w = midiio::instance();
    EXPECT_GT(entryOf(w->midiin(), unitSourceName), 0);
    EXPECT_GT(entryOf(w->MidiOut(), unitDestinationName), 0);
    EXPECT_FALSE(w->minopen()->lit);
    EXPECT_FALSE(w->moutopen()->lit);
}

TEST_F(DevicesOverJack, DevicesOpenedByNameCarryCommandsByteForByte) {
    midiio* w = midiio::instance();
    w->midiin()->setCurrentIndex(entryOf(w->midiin(), unitSourceName));
    w->MidiOut()->setCurrentIndex(entryOf(w->MidiOut(), unitDestinationName));
    QTest::mouseClick(w->minopen(), Qt::LeftButton);
    QTest::mouseClick(w->moutopen(), Qt::LeftButton);
    ASSERT_TRUE(lampsLit());
    EXPECT_EQ(config::getstring(QStringLiteral("midiout")), unitDestinationName);
    EXPECT_EQ(w->eListout()->line(w->eListout()->rowCount() - 1), "Output: Open");

    ASSERT_TRUE(reachUnitFromWindow());
    // received() is compared as a whole below, so whatever was sent to establish the path has to
    // go first.
    unit->clearReceived();
    midisr::rqconfig(0x16, 0x10);
    midisr::cmd7e(0x07);
    ASSERT_TRUE(unit->waitForReceived(2, std::chrono::seconds(5)));
    // The first command carries one payload byte: count 0x01, data 0x10, then 0x00 for its top
    // bits. The second has no payload, so its count of 0x00 is followed directly by 0xF7.
    const std::vector<unitemu::Bytes> expected = {
        {0xF0, 0x7E, 0x7F, 0x16, 0x01, 0x10, 0x00, 0xF7},
        {0xF0, 0x7E, 0x7F, 0x07, 0x00, 0xF7},
    };
    EXPECT_EQ(unit->received(), expected);
}

TEST_F(DevicesOverJack, ReportAndConfigurationReplyReachTheDecoderThroughIdle) {
    midiio* w = windowOnUnit();
    ASSERT_TRUE(lampsLit());
    ASSERT_TRUE(hearUnitInWindow());
    ASSERT_TRUE(reachUnitFromWindow());

    // The values come back in different shapes: 0x81 as the capture's "0081", 0x40 as the output
    // byte in the decoder's state, and the time as text.
    unit->sendReport6(0x81, 0x40, {10, 0, 0, 5});
    ASSERT_TRUE(waitFor([&] { return !host.captures.empty(); }));
    EXPECT_EQ(host.captures[0], (RecordingHost::Capture{"0081", "10:00:00:05", "10:00:00:05"}));
    EXPECT_EQ(midisr::state().gpoutbyte, 0x40);
    EXPECT_TRUE(w->eListin()->line(0).startsWith(
        QStringLiteral("parsesysx: F0 7E 7F 2F 06 01 40 10 00 00 05 20 F7  GP In/out data")))
        << w->eListin()->line(0).toStdString();

    // Set before the request, so that the block asked for, entries 8 to 15, contains a value this
    // test chose itself.
    unit->setEntry(unitemu::UnitEmulator::Table::Unit, 11, 0x03);
    midisr::rqconfig(0x15, 0x08);
    ASSERT_TRUE(waitFor([&] { return host.updates == 1; }));
    for (int a = 8; a < 16; ++a)
        EXPECT_EQ(midisr::state().Uconfig.at(a), unit->entry(unitemu::UnitEmulator::Table::Unit, a))
            << a;
    EXPECT_TRUE(w->eListin()->line(0).contains(QStringLiteral(" unit config")));
}

// While the unit keeps talking, the program quits: the event loop ends, the
// thread stops with it, and the window goes with its devices still open.
TEST_F(DevicesOverJack, ThePollingThreadStopsWhenTheProgramQuits) {
    midiio* w = windowOnUnit();
    ASSERT_TRUE(lampsLit());
    ASSERT_TRUE(hearUnitInWindow());
    // A QPointer turns null when its object is deleted, which lets the test tell a finished thread
    // from a destroyed one.
    QPointer<midithread> thread = w->midithread1();

    // Written here and read in the chatter thread, hence atomic.
    std::atomic<bool> talking{true};
    std::thread chatter([&] {
        while (talking) {
            unit->send({0xF8});
            unit->sendReport6(0x01, 0x00, {1, 2, 3, 4});
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    QTimer::singleShot(300, [w] { w->outlong(ByteBlock{0xF0, 0x7E, 0x7F, 0x07, 0x00, 0xF7}); });
    QTimer::singleShot(400, [] { QCoreApplication::quit(); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    // Has to be asked before destroyInstance(), after which the pointer is expected to be null.
    EXPECT_TRUE(thread->isFinished());
    midiio::destroyInstance();
    // The chatter goes on until the window is gone, so the teardown runs under incoming messages.
    // The thread must be joined before its object goes out of scope, or the program would be
    // terminated.
    talking = false;
    chatter.join();
    EXPECT_TRUE(thread.isNull());
}

} // namespace
} // namespace kestrane::test
