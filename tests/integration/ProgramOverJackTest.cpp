/*
 * Tests the real MIDI window and the protocol code on the unit emulator's ports, with a recording
 * host in place of the main window. Commands leave through the window's outlong and are compared
 * at the unit. Messages from the unit pass through the window's input to the decoder, and show up
 * as captures, configuration values and lines in the input list. A test has the ports opened, by
 * windowOnUnit or by a refresh, and proves the link before it relies on it. One test also takes
 * the unit away in the middle of a stream and brings it back.
 */
#include <QComboBox>
#include <QPushButton>

#include "controls/qxkey.h"
#include "core/config.h"
#include "midi/EventList.h"
#include "midi/MidiWindowProtocolHost.h"
#include "midi/midiio.h"
#include "protocol/midisr_commands.h"
#include "protocol/midisr_host.h"
#include "protocol/midisr_state.h"
#include "tests/integration/JackFixture.h"
#include "tests/integration/MidiWindowOverJack.h"
#include "tests/support/TestSupport.h"

namespace kestrane::test {
namespace {

using RecordingHost = RecordingMainHost;

class ProgramOverJack : public MidiWindowOverJack {
protected:
    static QStringList entries(const QComboBox* combo) {
        QStringList out;
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    }

    // The window with the unit's ports saved as the ones to open.
    midiio* windowOnUnit() {
        // Saved before instance() is called, so that a window created by that call finds them when
        // it opens.
        config::putstring(QStringLiteral("minport"), unitSourceName);
        config::putstring(QStringLiteral("moutport"), unitDestinationName);
        midiio* w = midiio::instance();
        w->setvisible(true);
        return w;
    }

    // Through the window's send entry, as every command of the program goes.
    bool reachUnitFromWindow() {
        return reachUnit([](const unitemu::Bytes& m) {
            midiio::instance()->outlong(ByteBlock(m.data(), m.size()));
        });
    }

    // Real-time messages are listed whether or not the window is shown.
    bool hearUnitInWindow() {
        return hearUnit({0xF8}, [] {
            const auto* list = midiio::instance()->eListin();
            return list->rowCount() > 0 && list->line(0).startsWith(QStringLiteral("realtime: F8"));
        });
    }
};

TEST_F(ProgramOverJack, ListsShowTheUnitsPorts) {
    midiio* w = midiio::instance();
    EXPECT_TRUE(entries(w->midiin()).contains(unitSourceName))
        << entries(w->midiin()).join('|').toStdString();
    EXPECT_TRUE(entries(w->MidiOut()).contains(unitDestinationName));
}

TEST_F(ProgramOverJack, SavedPortsAreReopenedAfterRefresh) {
    // Saved after the window first opened, so only the refresh can find them.
    midiio* w = midiio::instance();
    // Saved in capitals on purpose: the match must ignore case, and the box must still show the
    // name as it is listed.
    config::putstring(QStringLiteral("minport"), unitSourceName.toUpper());
    config::putstring(QStringLiteral("moutport"), unitDestinationName);
    QTest::mouseClick(w->krefresk(), Qt::LeftButton);
    EXPECT_EQ(w->midiin()->currentText(), unitSourceName);
    EXPECT_EQ(w->MidiOut()->currentText(), unitDestinationName);
    // Checked without waiting, so the refresh must have opened both ports by the time the click
    // returns.
    EXPECT_TRUE(w->minopen()->lit);
    EXPECT_TRUE(w->moutopen()->lit);

    // The reopened ports work: a request goes out and its reply comes back.
    ASSERT_TRUE(reachUnitFromWindow());
    ASSERT_TRUE(hearUnitInWindow());
    // One request brings one reply, and the host counts one update for it.
    midisr::rqconfig(0x15, 0x00);
    EXPECT_TRUE(waitFor([&] { return host.updates == 1; }));
}

TEST_F(ProgramOverJack, CommandsArriveAtTheUnitByteForByte) {
    windowOnUnit();
    ASSERT_TRUE(midiio::instance()->moutopen()->lit);
    ASSERT_TRUE(reachUnitFromWindow());
    // Removes what the link check sent, since received() is compared as a whole.
    unit->clearReceived();
    midisr::rqconfig(0x16, 0x10);
    midisr::cmd7e(0x07);
    ASSERT_TRUE(unit->waitForReceived(2, std::chrono::seconds(5)));
    // The request carries one value, the start 0x10, so its length is 0x01. The plain command
    // carries none and ends after a length of 0x00.
    const std::vector<unitemu::Bytes> expected = {
        {0xF0, 0x7E, 0x7F, 0x16, 0x01, 0x10, 0x00, 0xF7},
        {0xF0, 0x7E, 0x7F, 0x07, 0x00, 0xF7},
    };
    EXPECT_EQ(unit->received(), expected);
}

TEST_F(ProgramOverJack, ReportAndConfigurationReplyReachTheDecoderAndTheInputList) {
    midiio* w = windowOnUnit();
    ASSERT_TRUE(w->minopen()->lit);
    ASSERT_TRUE(hearUnitInWindow());
    ASSERT_TRUE(reachUnitFromWindow());
    const int linesBefore = w->eListin()->rowCount();

    unit->sendReport6(0x81, 0x40, {10, 0, 0, 5});
    ASSERT_TRUE(waitFor([&] { return !host.captures.empty(); }));
    // The camera text is the input value as four hexadecimal digits, with the high bit of 0x81
    // restored from the message's extra byte. This report holds a single time, which is given as
    // both reader and time of day.
    EXPECT_EQ(host.captures[0], (RecordingHost::Capture{"0081", "10:00:00:05", "10:00:00:05"}));
    EXPECT_EQ(midisr::state().gpoutbyte, 0x40);
    EXPECT_TRUE(w->eListin()->line(0).startsWith(
        QStringLiteral("parsesysx: F0 7E 7F 2F 06 01 40 10 00 00 05 20 F7  GP In/out data")))
        << w->eListin()->line(0).toStdString();

    // Entry 11 lies within the request below, which starts at 8 and brings entries 8 to 15.
    unit->setEntry(unitemu::UnitEmulator::Table::Unit, 11, 0x03);
    midisr::rqconfig(0x15, 0x08);
    ASSERT_TRUE(waitFor([&] { return host.updates == 1; }));
    for (int a = 8; a < 16; ++a)
        EXPECT_EQ(midisr::state().Uconfig.at(a), unit->entry(unitemu::UnitEmulator::Table::Unit, a))
            << a;
    EXPECT_EQ(midisr::state().Uconfig.at(11), 0x03);
    EXPECT_TRUE(w->eListin()->line(0).contains(QStringLiteral(" unit config")));
    // At least one line for the report and one for the reply; other messages may add more.
    EXPECT_GE(w->eListin()->rowCount(), linesBefore + 2);
}

TEST_F(ProgramOverJack, AUnitThatVanishesMidStreamClosesBothLampsAndKeepsEveryCapture) {
    const std::vector<RecordingHost::Lamps>& status = host.status;
    midiio* w = windowOnUnit();
    ASSERT_TRUE(w->minopen()->lit);
    ASSERT_TRUE(w->moutopen()->lit);
    ASSERT_TRUE(hearUnitInWindow());
    ASSERT_TRUE(reachUnitFromWindow());

    // A report each frame; the unit's program stops in the middle of it.
    constexpr int kReports = 30;
    // Each report has its own number and frame, so a gap or a swap shows up: i = 9 gives camera
    // 000A at 10:00:00:09.
    const auto expected = [](int i) {
        return RecordingHost::Capture{QStringLiteral("%1").arg(i + 1, 4, 16, QChar('0')).toUpper(),
                                      QStringLiteral("10:00:00:%1").arg(i, 2, 10, QChar('0')),
                                      QStringLiteral("10:00:00:%1").arg(i, 2, 10, QChar('0'))};
    };
    const std::string name = unit->name();
    // The unit is destroyed on this thread, after about a second of reports, while the main thread
    // runs the event loop. The main thread must leave unit alone until the join.
    std::thread stream([&] {
        for (int i = 0; i < kReports; ++i) {
            unit->sendReport6(static_cast<std::uint8_t>(i + 1), 0, {10, 0, 0, i});
            std::this_thread::sleep_for(std::chrono::milliseconds(33));
        }
        unit.reset();
    });
    // The result is kept and asserted only after the join, because a failed assertion would return
    // while the thread was still running.
    const bool closed = waitFor([&] { return !w->minopen()->lit && !w->moutopen()->lit; });
    stream.join();
    ASSERT_TRUE(closed);
    // The host must have been told as well: its last status refresh has to show both lamps off,
    // not just the window's own state.
    ASSERT_FALSE(status.empty());
    EXPECT_FALSE(status.back().input);
    EXPECT_FALSE(status.back().output);
    EXPECT_EQ(w->maccurrentdest(), nullptr);

    // Every report that arrived is captured whole and in order.
    QTest::qWait(100);
    // Reports still on their way when the unit stops may be lost, so fewer than 30 is allowed.
    // Those captured must be the first ones, without a gap.
    const std::size_t captured = host.captures.size();
    ASSERT_GT(captured, 0u);
    ASSERT_LE(captured, static_cast<std::size_t>(kReports));
    for (std::size_t i = 0; i < captured; ++i)
        EXPECT_EQ(host.captures[i], expected(static_cast<int>(i))) << i;

    // The program goes on: commands go nowhere, quietly.
    midisr::rqconfig(0x15, 0x00);
    // No message may be put before the user for a command that has no open port to go to.
    EXPECT_TRUE(fakeServices().messages.isEmpty());

    // Back under the same name: the refresh opens both again.
    unit = std::make_unique<unitemu::UnitEmulator>(name);
    ASSERT_TRUE(unit->open());
    QTest::mouseClick(w->krefresk(), Qt::LeftButton);
    EXPECT_TRUE(w->minopen()->lit);
    EXPECT_TRUE(w->moutopen()->lit);
    ASSERT_TRUE(hearUnitInWindow());
    unit->sendReport6(0x81, 0x40, {10, 0, 0, 5});
    // One more than before: closing and opening the ports neither clears the earlier captures nor
    // adds any of its own.
    ASSERT_TRUE(waitFor([&] { return host.captures.size() == captured + 1; }));
    for (std::size_t i = 0; i < captured; ++i)
        EXPECT_EQ(host.captures[i], expected(static_cast<int>(i))) << i;
    EXPECT_EQ(host.captures.back(), (RecordingHost::Capture{"0081", "10:00:00:05", "10:00:00:05"}));
}

} // namespace
} // namespace kestrane::test
