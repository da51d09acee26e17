/*
 * Presses the clock and time code keys of the main window and checks the MIDI messages that
 * result, then the choices and the time code standard that the window stores and shows. Messages
 * are checked at two points: as handed over by the program and as really sent, which differ when
 * the output is closed. The tests call forget() after opening the window and choosing the page, so
 * that just the key's own messages are compared.
 */
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "tests/capture/MainWindowFixture.h"

namespace kestrane::test {
namespace {

using Clock = MainWindowFixture;

constexpr int kCapturePage = 0;
constexpr int kConfigPage = 1;

// Builds the full expected sequence: a key's own writes first, then the requests that read the
// whole configuration back. The list is taken by value, so the caller's copy stays unchanged.
std::vector<std::string> followedByAllRequests(std::vector<std::string> first) {
    first.insert(first.end(), kAllConfigRequests.begin(), kAllConfigRequests.end());
    return first;
}

// Presses a key on its page, as the operator reaches it.
void press(Main* w, int page, QPushButton* (Main::*key)() const) {
    // The key's page is brought to the front first, so the click goes to a key that is showing.
    w->TabPanel1()->setCurrentIndex(page);
    QTest::mouseClick((w->*key)(), Qt::LeftButton);
}

// One key that sets the time of day. The key is held as a pointer to its accessor because no
// window exists yet when the parameters are built; the test applies it to the window it opens. The
// first field becomes part of the test name, so it must be unique and free of blanks.
struct TimeKey {
    const char* what;
    int page;
    QPushButton* (Main::*key)() const;
};

class TimeOfDay : public MainWindowFixture, public ::testing::WithParamInterface<TimeKey> {};

TEST_P(TimeOfDay, SetsTheUnitsClockFromTheComputersThenMakesItTheRecordTimecode) {
    plugUnit();
    Main* w = open();
    // Monday 26 March 2018.
    fakeServices().clock = QDateTime(QDate(2018, 3, 26), QTime(9, 24, 21));
    w->TabPanel1()->setCurrentIndex(GetParam().page);
    forget();

    QTest::mouseClick((w->*GetParam().key)(), Qt::LeftButton);
    // The clock message carries decimal digits as hex digits: 09 24 21 is 09:24:21 and 18 03 26 is
    // 26 March 2018. It comes before the writes that follow it, and the requests come last.
    const auto expected = followedByAllRequests({
        "F0 7E 7F 0F 07 09 24 21 18 03 26 02 00 F7",
        "F0 7E 7F 05 02 06 03 00 F7",
        "F0 7E 7F 05 02 00 01 00 F7",
        "F0 7E 7F 07 00 F7",
    });
    EXPECT_EQ(handedHex(), expected);
    EXPECT_EQ(sentHex(), expected);
    EXPECT_TRUE(fakeServices().messages.isEmpty());
}

TEST_P(TimeOfDay, WithTheOutputClosedTellsTheOperatorAndStillHandsOverTheRest) {
    // The second argument says whether the output is open.
    plugUnit(true, false);
    Main* w = open();
    w->TabPanel1()->setCurrentIndex(GetParam().page);
    forget();

    QTest::mouseClick((w->*GetParam().key)(), Qt::LeftButton);
    EXPECT_EQ(fakeServices().messages, QStringList{"No Midi Output"});
    // The clock message is missing here, but the other three writes and the requests are still
    // handed over.
    EXPECT_EQ(handedHex(), followedByAllRequests({
                               "F0 7E 7F 05 02 06 03 00 F7",
                               "F0 7E 7F 05 02 00 01 00 F7",
                               "F0 7E 7F 07 00 F7",
                           }));
    EXPECT_TRUE(sentHex().empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, TimeOfDay,
                         ::testing::Values(TimeKey{"ToDToR7GPX", kCapturePage, &Main::kgen2tod},
                                           TimeKey{"TimeOfDay", kConfigPage, &Main::ktod}),
                         [](const auto& info) { return std::string(info.param.what); });

// The parameter says whether the output is open.
class Ltc : public MainWindowFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(Ltc, SendsItsWritesWhateverTheOutput) {
    plugUnit(true, GetParam());
    Main* w = open();
    w->TabPanel1()->setCurrentIndex(kConfigPage);
    forget();

    // The page is already current, so choosing it again inside press changes nothing and adds no
    // messages after forget().
    press(w, kConfigPage, &Main::kltc);
    EXPECT_EQ(handedHex(), followedByAllRequests({
                               "F0 7E 7F 05 02 01 03 00 F7",
                               "F0 7E 7F 05 02 06 02 00 F7",
                               "F0 7E 7F 0C 02 02 02 00 F7",
                               "F0 7E 7F 07 00 F7",
                           }));
    // Four writes and seven requests make 11; a closed output sends none of them.
    EXPECT_EQ(sentHex().size(), GetParam() ? 11u : 0u);
    // Unlike the time of day keys, this one shows no message when the output is closed.
    EXPECT_TRUE(fakeServices().messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Output, Ltc, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Open" : "Closed"; });

TEST_F(Clock, NewCommandChoiceIsStoredAndRestored) {
    Main* w = open();
    // With nothing stored yet the choice is -1, which is distinct from 0, the first button.
    ASSERT_EQ(w->fnewcmd, -1);
    w->TabPanel1()->setCurrentIndex(kConfigPage);
    QTest::mouseClick(w->rbnew(1), Qt::LeftButton);
    EXPECT_EQ(w->fnewcmd, 1);
    EXPECT_EQ(config::getint(QStringLiteral("newcmd")), 1);
    // Ending on 0 makes the restart prove that a stored 0 is read back as a choice and not taken
    // for none.
    QTest::mouseClick(w->rbnew(0), Qt::LeftButton);
    EXPECT_EQ(w->fnewcmd, 0);
    EXPECT_EQ(config::getint(QStringLiteral("newcmd")), 0);

    w = restart();
    EXPECT_EQ(w->fnewcmd, 0);
    EXPECT_TRUE(w->rbnew(0)->isChecked());
    EXPECT_FALSE(w->rbnew(1)->isChecked());
}

struct StandardCase {
    int rate;
    int standard; // the standard selected; -1: left as it was
    const char* letter;
};

class Dispstd : public MainWindowFixture, public ::testing::WithParamInterface<StandardCase> {};

TEST_P(Dispstd, SelectsTheStandardAndShowsItsLetter) {
    const StandardCase& c = GetParam();
    Main* w = open();
    // Start from a standard that no case selects by itself twice.
    qxsr::setsysstd(c.standard == qxsr::std30NonDrop ? qxsr::std25 : qxsr::std30NonDrop);
    const int before = qxsr::state().sysstd;

    w->dispstd(c.rate);
    EXPECT_EQ(w->tcstd()->text(), QString::fromLatin1(c.letter));
    EXPECT_EQ(qxsr::state().sysstd, c.standard < 0 ? before : c.standard);
    // This holds for the "E" cases too, where the stored value must match the standard set
    // beforehand.
    EXPECT_EQ(config::getint(QStringLiteral("sysstd")), qxsr::state().sysstd);
}

// Rates 0 to 3 each select a standard. 4 and -1 lie just outside that range on either side, and
// show "E" without selecting anything.
INSTANTIATE_TEST_SUITE_P(Rates, Dispstd,
                         ::testing::Values(StandardCase{0, qxsr::std24, "F"},
                                           StandardCase{1, qxsr::std25, "P"},
                                           StandardCase{2, qxsr::std30Drop, "D"},
                                           StandardCase{3, qxsr::std30NonDrop, "N"},
                                           StandardCase{4, -1, "E"}, StandardCase{-1, -1, "E"}));

// The decoder's quarter frames reach the letter through the protocol host.
TEST_F(Clock, TimeCodeFromTheUnitShowsItsStandard) {
    plugUnit();
    Main* w = open();
    // The letter starts as "P", so the "D" below is a real change.
    ASSERT_EQ(w->tcstd()->text(), "P");
    // 10:00:00:00 at 30 drop frame: rate code 2 in the last piece.
    fromUnit("F1 00");
    fromUnit("F1 10");
    fromUnit("F1 20");
    fromUnit("F1 30");
    fromUnit("F1 40");
    fromUnit("F1 50");
    // The first digit after F1 is the piece number and the second its data. Piece 6 carries the
    // low digit of the hour, A for 10.
    fromUnit("F1 6A");
    // Piece 7 holds the hour's top bit in its lowest bit and the rate code above it: 4 is binary
    // 0100, so the rate is 2 and the hour bit 0. That is the rate dispstd shows as "D".
    fromUnit("F1 74");
    EXPECT_EQ(w->tcstd()->text(), "D");
    EXPECT_EQ(qxsr::state().sysstd, qxsr::std30Drop);
}

} // namespace
} // namespace kestrane::test
