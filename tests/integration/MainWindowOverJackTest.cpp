/*
 * Drives the main window and the MIDI window together against the unit emulator over JACK. SetUp
 * resets the protocol state, sets the hosts that join the protocol to the windows and saves the
 * unit's ports in the configuration; openOnUnit then creates the windows and proves the link both
 * ways. The tests act on the main window as a user would, then check the bytes the unit received
 * and the selector texts that its replies bring about.
 */
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

#include "capture/Main.h"
#include "capture/MainProtocolHost.h"
#include "controls/mselect.h"
#include "controls/qxkey.h"
#include "core/config.h"
#include "core/qxsr.h"
#include "midi/EventList.h"
#include "midi/MidiWindowProtocolHost.h"
#include "midi/midiio.h"
#include "protocol/midisr_host.h"
#include "protocol/midisr_state.h"
#include "tests/integration/JackFixture.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowShot.h"

namespace kestrane::test {
namespace {

using Table = unitemu::UnitEmulator::Table;

// The program's two windows, wired as the start sequence wires them, on the
// unit emulator's ports.
class MainWindowOverJack : public JackFixture {
protected:
    void SetUp() override {
        JackFixture::SetUp();
        if (!unit)
            return;
        // State, hosts and saved ports must be in place before openOnUnit, because the first call
        // to instance() there creates the windows.
        midisr::reset();
        qxsr::resetState();
        midisr::setMidiWindowHost(&midiWindow);
        midisr::setMainWindowHost(&mainWindow);
        // The ports for either transport: by entry text and by device name.
        for (const char* key : {"minport", "midiin"})
            config::putstring(QString::fromUtf8(key),
                              text(unit->outputClient() + ":" + unit->outputPort()));
        for (const char* key : {"moutport", "midiout"})
            config::putstring(QString::fromUtf8(key),
                              text(unit->inputClient() + ":" + unit->inputPort()));
    }

    void TearDown() override {
        // The windows go first, while the hosts are still set and the unit is still there; the
        // base class comes last.
        Main::destroyInstance();
        midiio::destroyInstance();
        midisr::setMidiWindowHost(nullptr);
        midisr::setMainWindowHost(nullptr);
        JackFixture::TearDown();
    }

    // The main window, opened with a working link to the unit both ways.
    Main* openOnUnit() {
        Main* w = Main::instance();
        midiio* midi = midiio::instance();
        // Devices light their lamps when the polling thread hands their opening over.
        EXPECT_TRUE(waitFor([midi] { return midi->minopen()->lit && midi->moutopen()->lit; }));
        EXPECT_EQ(w->showmidi()->caption, "Midi OK");
        const bool reached = reachUnit(
            [midi](const unitemu::Bytes& m) { midi->outlong(ByteBlock(m.data(), m.size())); });
        const bool heard = hearUnit({0xF8}, [midi] {
            return midi->eListin()->rowCount() > 0 &&
                   midi->eListin()->line(0).startsWith(QStringLiteral("realtime: F8"));
        });
        EXPECT_TRUE(reached && heard) << "no working link to the unit";
        // Drops the link-check messages, so the tests can compare received() exactly with what
        // their own actions send.
        unit->clearReceived();
        return w;
    }

    // What the six selectors show: reference, timecode source, timecode
    // standard, reference rate, stationary code, general-purpose output.
    static QStringList shown(Main* w) {
        return {w->reference()->Qx1()->currentText(), w->tcsource()->Qx1()->currentText(),
                w->tcgstd()->Qx1()->currentText(),    w->vidrate1()->Qx1()->currentText(),
                w->statkod()->Qx1()->currentText(),   w->gpio()->Qx1()->currentText()};
    }

    MidiWindowProtocolHost midiWindow;
    MainProtocolHost mainWindow;
};

// A reply covers eight entries, so each table is asked for in steps of 8: command 0x16 with starts
// 0x00, 0x08 and 0x10 fetches entries 0 to 23. The order matters, as the test compares the whole
// sequence.
const std::vector<unitemu::Bytes> kAllConfigRequests = {
    {0xF0, 0x7E, 0x7F, 0x15, 0x01, 0x00, 0x00, 0xF7},
    {0xF0, 0x7E, 0x7F, 0x15, 0x01, 0x08, 0x00, 0xF7},
    {0xF0, 0x7E, 0x7F, 0x16, 0x01, 0x00, 0x00, 0xF7},
    {0xF0, 0x7E, 0x7F, 0x16, 0x01, 0x08, 0x00, 0xF7},
    {0xF0, 0x7E, 0x7F, 0x16, 0x01, 0x10, 0x00, 0xF7},
    {0xF0, 0x7E, 0x7F, 0x1C, 0x01, 0x00, 0x00, 0xF7},
    {0xF0, 0x7E, 0x7F, 0x1C, 0x01, 0x08, 0x00, 0xF7},
};

TEST_F(MainWindowOverJack, ATabChangeShowsTheUnitsConfigurationOnTheSelectors) {
    const struct {
        int address;
        std::uint8_t value;
    } entries[] = {{0, 2}, {6, 3}, {7, 3}, {11, 4}, {12, 1}, {15, 1}};
    for (const auto& e : entries)
        unit->setEntry(Table::Unit, e.address, e.value);
    Main* w = openOnUnit();
    // The unit already holds 2 in entry 0, yet the selector doesn't follow before the tab change.
    // This shows that the later texts come from the replies.
    ASSERT_EQ(shown(w)[0], "Crystal");

    w->TabPanel1()->setCurrentIndex(1);
    ASSERT_TRUE(unit->waitForReceived(kAllConfigRequests.size(), std::chrono::seconds(5)));
    EXPECT_EQ(unit->received(), kAllConfigRequests);
    // Entry 0 with value 2 reads as LTC in the first selector, and entry 6 with value 3 as Virtual
    // Mcn in the second.
    const QStringList expected = {"LTC",       "Virtual Mcn", "SMPTE Drop",
                                  "29.97 fps", "Off",         "4-8 Out"};
    EXPECT_TRUE(waitFor([&] { return shown(w) == expected; })) << shown(w).join('|').toStdString();
    // Following the unit wrote nothing back to it.
    EXPECT_EQ(unit->received().size(), kAllConfigRequests.size());
    shoot(w->content(), QStringLiteral("config-page"));
}

TEST_F(MainWindowOverJack, TimeOfDaySetsTheUnitsClock) {
    // A fixed clock makes the bytes sent to the unit predictable.
    fakeServices().clock = QDateTime(QDate(2018, 3, 26), QTime(9, 24, 21));
    Main* w = openOnUnit();
    w->TabPanel1()->setCurrentIndex(1);
    ASSERT_TRUE(unit->waitForReceived(kAllConfigRequests.size(), std::chrono::seconds(5)));
    // The tab change sent seven requests of its own; with them still there, the count awaited
    // below would be reached too early.
    unit->clearReceived();

    QTest::mouseClick(w->ktod(), Qt::LeftButton);
    // The clock, two configuration writes, the store command and the requests.
    ASSERT_TRUE(unit->waitForReceived(4 + kAllConfigRequests.size(), std::chrono::seconds(5)));
    // The time and date go as digit pairs: 09:24:21, then 18 03 26 for 26 March 2018.
    EXPECT_EQ(unit->clock(), (unitemu::Bytes{0x09, 0x24, 0x21, 0x18, 0x03, 0x26, 0x02}));
    EXPECT_EQ(unit->entry(Table::Unit, 6), 3);
    EXPECT_EQ(unit->entry(Table::Unit, 0), 1);
    // The selectors change only when the replies have been decoded on the event loop, so this has
    // to wait even though the unit already holds the values.
    EXPECT_TRUE(waitFor([&] {
        return shown(w)[0] == QStringLiteral("Video") &&
               shown(w)[1] == QStringLiteral("Virtual Mcn");
    })) << shown(w).join('|').toStdString();
}

} // namespace
} // namespace kestrane::test
