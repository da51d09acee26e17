/*
 * Checks that the six selectors of the main window and the unit's configuration table stay in
 * step, with MIDI running in process. A table of cases gives each selector's getter, caption,
 * rows, opening row and address. Outgoing traffic is read in two places: what was handed to the
 * MIDI window, and what reached the port. Replies are injected as raw bytes and must set the
 * selectors without sending anything back.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "controls/mselect.h"
#include "tests/capture/MainWindowFixture.h"

namespace kestrane::test {
namespace {

using ConfigPage = MainWindowFixture;

constexpr int kConfigPage = 1;

struct SelectorCase {
    // A getter rather than a widget pointer, because each test builds a new window and this table
    // outlives them all.
    mselect* (Main::*selector)() const;
    const char* caption;
    QStringList options;
    int defaultRow;
    int address;
};

// shown() returns the texts in this order, so moving a line means reordering the expected lists
// too. Timecode Source has LTC Reader at rows 2 and 4, so its text alone does not tell the row.
const SelectorCase kSelectors[] = {
    {&Main::reference, "Reference", {"Crystal", "Video", "LTC", "USB Midi"}, 0, 0},
    {&Main::gpio, "GP Output", {"1-8 Out", "4-8 Out"}, 0, 15},
    {&Main::statkod, "Stationary Code", {"On", "Off"}, 0, 12},
    {&Main::vidrate1,
     "Ref Rate",
     {"25 fps", "30 fps", "24 fps", "24.98 fps", "29.97 fps", "23.98 fps"},
     -1,
     11},
    {&Main::tcgstd, "Timecode Standard", {"PAL 25", "SMPTE", "FILM 24i", "SMPTE Drop"}, 0, 7},
    {&Main::tcsource,
     "Timecode Source",
     {"USB Midi", "RS-422", "LTC Reader", "Virtual Mcn", "LTC Reader"},
     2,
     6},
};

QStringList rows(const mselect* s) {
    QStringList out;
    for (int i = 0; i < s->Qx1()->count(); ++i)
        out << s->Qx1()->itemText(i);
    return out;
}

// What each selector shows, in the order of the table above.
QStringList shown(Main* w) {
    QStringList out;
    for (const SelectorCase& c : kSelectors)
        out << ((w->*c.selector)()->Qx1()->currentText());
    return out;
}

TEST_F(ConfigPage, OpeningFillsTheSelectorsAndSendsNothing) {
    plugUnit();
    // Not open(), which ends with forget() and would hide anything sent during the opening.
    Main* w = Main::instance();
    deliverDeviceEvents();
    ASSERT_TRUE(midiio::instance()->moutopen()->lit);
    for (const SelectorCase& c : kSelectors) {
        SCOPED_TRACE(c.caption);
        mselect* s = (w->*c.selector)();
        EXPECT_EQ(s->GB1()->title(), QString::fromLatin1(c.caption));
        EXPECT_EQ(s->size(), QSize(110, 40));
        EXPECT_EQ(rows(s), c.options);
        EXPECT_EQ(s->Qx1()->currentIndex(), c.defaultRow);
        EXPECT_EQ(s->Type, 5);
        EXPECT_EQ(s->offset, c.address);
    }
    EXPECT_TRUE(midiWindow.handed.empty());
    EXPECT_TRUE(VirtualMidi::sent().empty());
}

// After opening the update flag is clear: a choice of the operator's writes
// its entry at the selector's address, followed by the store command.
TEST_F(ConfigPage, AChoiceWritesItsEntry) {
    plugUnit();
    Main* w = open();
    for (const SelectorCase& c : kSelectors) {
        SCOPED_TRACE(c.caption);
        // Drops the previous selector's messages. Row 1 differs from every opening row, so
        // choosing it is a real change.
        forget();
        (w->*c.selector)()->Qx1()->setCurrentIndex(1);
        char write[32];
        // The count 02 covers address and value; the byte before F7 carries their high bits. GP
        // Output at address 15 gives F0 7E 7F 05 02 0F 01 00 F7.
        std::snprintf(write, sizeof write, "F0 7E 7F 05 02 %02X 01 00 F7", c.address);
        EXPECT_EQ(handedHex(), (std::vector<std::string>{write, "F0 7E 7F 07 00 F7"}));
    }
}

class TabChange : public MainWindowFixture, public ::testing::WithParamInterface<int> {};

TEST_P(TabChange, StoresTheProjectNameAndAsksForTheWholeConfiguration) {
    plugUnit();
    Main* w = open();
    // Selecting the page already shown changes nothing, so the case for page 0 has to leave it
    // first.
    if (GetParam() == 0)
        w->TabPanel1()->setCurrentIndex(kConfigPage);
    forget();
    w->tproject()->setText(QStringLiteral("Cup Final"));

    w->TabPanel1()->setCurrentIndex(GetParam());
    EXPECT_EQ(config::getstring(QStringLiteral("tproject")), "Cup Final");
    EXPECT_EQ(handedHex(), kAllConfigRequests);
    EXPECT_EQ(sentHex(), kAllConfigRequests);
}

INSTANTIATE_TEST_SUITE_P(AnyPage, TabChange, ::testing::Values(0, 1, 2));

TEST_F(ConfigPage, RefreshAsksForTheWholeConfigurationWithTheOutputClosed) {
    Main* w = open();
    w->TabPanel1()->setCurrentIndex(kConfigPage);
    forget();
    QTest::mouseClick(w->krefresh(), Qt::LeftButton);
    // No unit is plugged in, so the requests are handed over but none reaches a port.
    EXPECT_EQ(handedHex(), kAllConfigRequests);
    EXPECT_TRUE(sentHex().empty());
}

TEST_F(ConfigPage, AnInterfaceReplyBeforeAnyUnitReplyShowsTheTablesStart) {
    plugUnit();
    Main* w = open();
    // Interface configuration from address 0: 01 to 08.
    fromUnit("F0 7E 7F 26 09 00 01 02 03 04 05 06 00 07 08 00 F7");
    // None of the values 01 to 08 shows; even Timecode Source leaves its opening row 2 for row 0.
    EXPECT_EQ(shown(w), (QStringList{"Crystal", "1-8 Out", "On", "25 fps", "PAL 25", "USB Midi"}));
    EXPECT_TRUE(sentHex().empty());
}

TEST_F(ConfigPage, AUnitReplyFromAddressEightSetsTheSelectorsThere) {
    plugUnit();
    Main* w = open();
    // Addresses 0 to 7: reference 1, timecode source 3, timecode standard 3.
    fromUnit("F0 7E 7F 25 09 00 01 00 00 00 00 00 00 03 03 00 F7");
    // Addresses 8 to 15: 00 00 00 02 01 00 00 01.
    fromUnit("F0 7E 7F 25 09 08 00 00 00 02 01 00 00 00 01 00 F7");
    EXPECT_EQ(shown(w),
              (QStringList{"Video", "4-8 Out", "Off", "24 fps", "SMPTE Drop", "Virtual Mcn"}));
    EXPECT_TRUE(sentHex().empty());
    EXPECT_FALSE(midisr::state().update);
}

TEST_F(ConfigPage, AValueWithoutARowShowsNoChoiceAndFailsNothing) {
    plugUnit();
    Main* w = open();
    // Reference 9 and timecode source 255.
    fromUnit("F0 7E 7F 25 09 00 09 00 00 00 00 00 00 7F 00 02 F7");
    // Bytes travel with seven bits, and a byte with the high bits follows each group of up to
    // seven, the group's last byte in bit 0. Here 7F is the first of two, so bit 1 of 02 makes it
    // FF.
    EXPECT_EQ(midisr::state().Uconfig.at(6), 0xFF);
    EXPECT_EQ(w->reference()->Qx1()->currentIndex(), -1);
    EXPECT_EQ(w->tcsource()->Qx1()->currentIndex(), -1);
    EXPECT_EQ(w->gpio()->Qx1()->currentText(), "1-8 Out");
    EXPECT_TRUE(fakeServices().messages.isEmpty());
    EXPECT_TRUE(sentHex().empty());

    fromUnit("F0 7E 7F 25 09 00 02 00 00 00 00 00 00 04 00 00 F7");
    EXPECT_EQ(w->reference()->Qx1()->currentText(), "LTC");
    EXPECT_EQ(w->tcsource()->Qx1()->currentIndex(), 4);
}

} // namespace
} // namespace kestrane::test
