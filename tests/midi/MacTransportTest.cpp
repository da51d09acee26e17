/*
 * Drives the MIDI window on its Mac transport against a virtual set of endpoints. A test first
 * adds endpoints, saved entries and errors, then calls window(), which builds the lists and tries
 * to open both directions. After that it presses keys, injects packets or removes endpoints, and
 * calls deliver() to let those arrive. Results are read from the lamps, the event lists, the saved
 * configuration, the message boxes and the fixture's status record, which notes both lamps at each
 * status refresh. The order of those notes matters, as several tests check when a refresh happens
 * and not just how it ends.
 */
#include <optional>

#include <QComboBox>
#include <QPushButton>

#include "core/ErrorGuard.h"
#include "core/OutOfBounds.h"
#include "core/config.h"
#include "midi/mymacmidiport.h"
#include "tests/midi/MidiWindowFixture.h"

namespace kestrane::test {
namespace {

using Transport = MidiWindowFixture;

// A null pointer in either field means the endpoint lacks that property, which differs from an
// empty text. The combo box shows the two joined as "model:name".
struct Endpoint {
    const char* model;
    const char* name;
};

// One set of endpoints serves for input and output alike, so a single index and a single stored
// text describe both sides.
struct ReselectCase {
    const char* what;
    std::vector<Endpoint> endpoints;
    const char* saved; // nullptr: nothing saved
    int selected;      // index in the combo box
    const char* stored;
};

class Reselect : public MidiWindowFixture, public ::testing::WithParamInterface<ReselectCase> {};

std::optional<QString> text(const char* s) {
    // Keeps a missing text apart from an empty one on the way to the virtual endpoints.
    return s ? std::optional<QString>(QString::fromUtf8(s)) : std::nullopt;
}

TEST_P(Reselect, TheSavedEntryIsOpenedAgain) {
    const ReselectCase& c = GetParam();
    std::vector<std::int32_t> sources;
    for (const Endpoint& e : c.endpoints) {
        // The handles are kept to count the connections of each source later on.
        sources.push_back(VirtualMidi::addSource(text(e.name), text(e.model)));
        VirtualMidi::addDestination(text(e.name), text(e.model));
    }
    if (c.saved) {
        // Must be saved before window(), which looks for these entries while it opens.
        config::putstring(QStringLiteral("minport"), QString::fromUtf8(c.saved));
        config::putstring(QStringLiteral("moutport"), QString::fromUtf8(c.saved));
    }

    midiio* w = window();

    // One more than the endpoints, because "Select" takes index 0.
    ASSERT_EQ(w->midiin()->count(), static_cast<int>(c.endpoints.size()) + 1);
    EXPECT_EQ(w->midiin()->itemText(0), "Select");
    EXPECT_EQ(w->MidiOut()->itemText(0), "Select");
    EXPECT_EQ(w->midiin()->currentIndex(), c.selected);
    EXPECT_EQ(w->MidiOut()->currentIndex(), c.selected);
    EXPECT_EQ(config::getstring(QStringLiteral("minport")), QString::fromUtf8(c.stored));
    EXPECT_EQ(config::getstring(QStringLiteral("moutport")), QString::fromUtf8(c.stored));

    EXPECT_TRUE(w->minopen()->lit);
    EXPECT_TRUE(w->moutopen()->lit);
    // The endpoint lists have no counterpart to "Select", so combo box entry 3 is endpoint 2.
    EXPECT_EQ(w->maccurrentsource(), w->macrealsources().at(c.selected - 1));
    EXPECT_EQ(w->maccurrentdest(), w->macrealDestinations().at(c.selected - 1));
    // Expects one connection on the chosen source and none on the others. With two equal entries
    // this shows which of them was really opened.
    for (std::size_t i = 0; i < sources.size(); ++i)
        EXPECT_EQ(VirtualMidi::connectionCount(sources[i]),
                  static_cast<int>(i) == c.selected - 1 ? 1 : 0);
    // The number at the end is the result of the connect, 0 for success.
    EXPECT_EQ(rows(w->eListin()), QStringList{"inport.connectSource 0"});
    EXPECT_EQ(rows(w->eListout()), QStringList{"outport.connectSource 0"});
}

// Of two equal entries the later one wins: "M:A" stands at 1 and 3, and 3 is selected. Without a
// match the first entry is opened and its text replaces the saved one, so "M:C" becomes "M:A". An
// endpoint without a name is listed as "M:" and can be found again by that.
INSTANTIATE_TEST_SUITE_P(
    Cases, Reselect,
    ::testing::Values(
        ReselectCase{"TwoEqualEntries", {{"M", "A"}, {"M", "B"}, {"M", "A"}}, "M:A", 3, "M:A"},
        // The store keeps a text that differs only in letter case.
        ReselectCase{"LetterCaseIgnored", {{"M", "A"}, {"M", "B"}}, "m:b", 2, "m:b"},
        ReselectCase{"NothingSaved", {{"M", "A"}, {"M", "B"}}, nullptr, 1, "M:A"},
        ReselectCase{"NoEntryMatches", {{"M", "A"}, {"M", "B"}}, "M:C", 1, "M:A"},
        ReselectCase{"MissingParts", {{nullptr, "A"}, {"M", nullptr}}, "M:", 2, "M:"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Transport, OpenEventRefreshesTheStatusAfterThePorts) {
    VirtualMidi::addSource(QStringLiteral("in"), QStringLiteral("Unit"));
    VirtualMidi::addDestination(QStringLiteral("out"), QStringLiteral("Unit"));
    window();
    // The output set-up reports before the input lamp is lit; the open event again.
    const std::vector<Lamps> expected = {{false, true}, {true, true}};
    EXPECT_EQ(status, expected);
}

TEST_F(Transport, WithoutEndpointsNothingOpens) {
    config::putstring(QStringLiteral("minport"), QStringLiteral("M:A"));
    midiio* w = window();
    EXPECT_EQ(w->midiin()->count(), 1);
    EXPECT_EQ(w->MidiOut()->count(), 1);
    EXPECT_FALSE(w->minopen()->lit);
    EXPECT_FALSE(w->moutopen()->lit);
    EXPECT_EQ(w->maccurrentsource(), nullptr);
    EXPECT_EQ(w->eListin()->rowCount(), 0);
    // With nothing to open, the saved entry must survive, so that the device can be found again
    // once it is back.
    EXPECT_EQ(config::getstring(QStringLiteral("minport")), "M:A");
    EXPECT_TRUE(messages().isEmpty());
}

// No value in connections means the property is absent, while an empty block means it is present
// without any IDs. Both must leave the plain entry.
struct DeviceCase {
    const char* what;
    std::optional<ByteBlock> connections;
    const char* entry;
};

class DeviceName : public MidiWindowFixture, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(DeviceName, FirstKnownConnectionNamesTheDevice) {
    VirtualMidi::addDevice(501, QStringLiteral("Desk"));
    VirtualMidi::addDevice(502, QStringLiteral("Rack"));
    VirtualMidi::addDevice(503, std::nullopt);
    // A negative ID checks that the four bytes are read as a signed number: 0xFF, 0xFF, 0xFF, 0xFE
    // is -2.
    VirtualMidi::addDevice(-2, QStringLiteral("Negative"));
    VirtualMidi::addDestination(QStringLiteral("Port 1"), QStringLiteral("Unit"),
                                GetParam().connections);
    VirtualMidi::addDestination(QStringLiteral("Port 2"), QStringLiteral("Unit"));
    midiio* w = window();
    EXPECT_EQ(w->MidiOut()->itemText(1), QString::fromUtf8(GetParam().entry));
    // The listing goes on after the endpoint.
    EXPECT_EQ(w->MidiOut()->itemText(2), "Unit:Port 2");
}

// IDs are four bytes each, high byte first, and are tried in order. In the first case 0 and 999
// lead nowhere, so 502 gives "Rack" and 501 is not reached. A device that is found but has no name
// ends the search too: 503 before 501 adds nothing to the entry. In the last case 0x000001F5 is
// 501, followed by two spare bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceName,
    ::testing::Values(
        DeviceCase{"ZeroUnknownAndTwoKnown",
                   kestrane::midikit::VirtualMidi::connectionIDs({0, 999, 502, 501}),
                   "Unit:Port 1:Rack"},
        DeviceCase{"NoProperty", std::nullopt, "Unit:Port 1"},
        DeviceCase{"EmptyProperty", ByteBlock{}, "Unit:Port 1"},
        DeviceCase{"OnlyZeroAndUnknown", kestrane::midikit::VirtualMidi::connectionIDs({0, 999}),
                   "Unit:Port 1"},
        DeviceCase{"FoundWithoutName", kestrane::midikit::VirtualMidi::connectionIDs({503, 501}),
                   "Unit:Port 1"},
        DeviceCase{"SignedHighFirst", ByteBlock{0xFF, 0xFF, 0xFF, 0xFE}, "Unit:Port 1:Negative"},
        // Bytes short of a whole ID name nothing.
        DeviceCase{"TrailingBytes", ByteBlock{0x00, 0x00, 0x01, 0xF5, 0x00, 0x00},
                   "Unit:Port 1:Desk"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Transport, LitInputKeyDarkensWhileMessagesStillArrive) {
    const auto source = VirtualMidi::addSource(QStringLiteral("in"), QStringLiteral("Unit"));
    VirtualMidi::addDestination(QStringLiteral("out"), QStringLiteral("Unit"));
    midiio* w = window();
    ASSERT_TRUE(w->minopen()->lit);
    // Drops the refreshes from opening, so that the record below holds those of the key press
    // alone.
    status.clear();

    press(w->minopen());
    EXPECT_FALSE(w->minopen()->lit);
    // Pressing a lit input key changes the lamp but lets go of neither the source nor its
    // connection, which is why messages still come in.
    EXPECT_NE(w->maccurrentsource(), nullptr);
    // The press and the transport's own step each refresh the status.
    const std::vector<Lamps> expected = {{false, true}, {false, true}};
    EXPECT_EQ(status, expected);

    w->eListin()->clear();
    VirtualMidi::inject(source, {ByteBlock{0xF8}, ByteBlock{0xB0, 0x01, 0x02}});
    deliver();
    // The newest line is on top, so the block injected last comes first here.
    EXPECT_EQ(rows(w->eListin()), (QStringList{"control change: B0 01 02 ", "realtime: F8 "}));

    // Lit again by the next press, through a new connect.
    press(w->minopen());
    EXPECT_TRUE(w->minopen()->lit);
    EXPECT_EQ(w->eListin()->line(0), "inport.connectSource 0");
    // The source was still connected when the key was pressed again; the new connect must not add
    // a second connection, or messages would arrive twice.
    EXPECT_EQ(VirtualMidi::connectionCount(source), 1);
}

// A window side that fails on one kind of line, as a handler behind the decoder may.
class FailingHost : public MidiWindowProtocolHost {
public:
    void insertInputLine(const QString& line) override {
        // Throws before the base class is called, so the failing line leaves no row behind.
        if (line.startsWith(QStringLiteral("control change")))
            throw OutOfBounds("no such row");
        MidiWindowProtocolHost::insertInputLine(line);
    }
};

TEST_F(Transport, AFailingMessageDoesNotDropTheRestOfItsPacketList) {
    const auto source = VirtualMidi::addSource(QStringLiteral("in"), QStringLiteral("Unit"));
    midiio* w = window();
    FailingHost failing;
    // Set after the window has opened, so that the lines from opening still go through the
    // fixture's own host.
    midisr::setMidiWindowHost(&failing);
    w->eListin()->clear();

    VirtualMidi::inject(source, {ByteBlock{0xF8}, ByteBlock{0xB0, 0x01, 0x02}, ByteBlock{0xFC}});
    deliver();
    // The failing host is a local object, so the fixture's host has to be back in place before the
    // test ends. No assertion that could leave early stands between the two calls.
    midisr::setMidiWindowHost(&host);

    // 0xFC comes after the block that failed and still gets its row; the failure itself shows as
    // one message box.
    EXPECT_EQ(rows(w->eListin()), (QStringList{"realtime: FC ", "realtime: F8 "}));
    EXPECT_EQ(messages(), QStringList{kOutOfBoundsMessage});
}

TEST_F(Transport, LitOutputKeyClosesTheOutput) {
    VirtualMidi::addDestination(QStringLiteral("out"), QStringLiteral("Unit"));
    midiio* w = window();
    press(w->moutopen());
    EXPECT_FALSE(w->moutopen()->lit);
    EXPECT_EQ(w->maccurrentdest(), nullptr);
    // A block sent while the output is closed is dropped without a message box.
    w->macoutlong(ByteBlock{0xF0, 0xF7});
    EXPECT_TRUE(VirtualMidi::sent().empty());
    EXPECT_TRUE(messages().isEmpty());

    press(w->moutopen());
    EXPECT_TRUE(w->moutopen()->lit);
    w->macoutlong(ByteBlock{0xF0, 0xF7});
    // Counts the block sent after reopening; the earlier one was not held back for later.
    EXPECT_EQ(VirtualMidi::sent().size(), 1u);
}

// The flag picks the side: true for the input key and list, false for the output ones.
struct SelectCase {
    bool input;
    const char* message;
};

class SelectFirst : public MidiWindowFixture, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(SelectFirst, DarkKeyOnSelectAsksForADevice) {
    VirtualMidi::addSource(QStringLiteral("in"), QStringLiteral("Unit"));
    VirtualMidi::addDestination(QStringLiteral("out"), QStringLiteral("Unit"));
    midiio* w = window();
    qxkey* key = GetParam().input ? w->minopen() : w->moutopen();
    QComboBox* list = GetParam().input ? w->midiin() : w->MidiOut();
    // The key is lit after opening, so this press darkens it. Only a dark key tries to open the
    // chosen entry.
    press(key);
    ASSERT_FALSE(key->lit);
    list->setCurrentIndex(0);
    status.clear();

    press(key);
    EXPECT_FALSE(key->lit);
    EXPECT_EQ(messages(), QStringList{QString::fromUtf8(GetParam().message)});
    // The failed attempt still refreshes the status twice, as a successful press does.
    EXPECT_EQ(status.size(), 2u);
    // The entry saved at opening stays; "Select" must not replace it.
    EXPECT_EQ(config::getstring(GetParam().input ? "minport" : "moutport"),
              "Unit:" + QString(GetParam().input ? "in" : "out"));
}

INSTANTIATE_TEST_SUITE_P(Keys, SelectFirst,
                         ::testing::Values(SelectCase{true, "Please select an input device."},
                                           SelectCase{false, "Please select an output device."}));

TEST_F(Transport, AChoiceIsKeptOnlyWhenOpened) {
    VirtualMidi::addDestination(QStringLiteral("a"), QStringLiteral("Unit"));
    VirtualMidi::addDestination(QStringLiteral("b"), QStringLiteral("Unit"));
    midiio* w = window();
    // Choosing an entry alone neither opens nor saves it. The saved text is still that of "a",
    // opened with the window, so the refresh goes back to index 1.
    w->MidiOut()->setCurrentIndex(2);
    QTest::mouseClick(w->krefresk(), Qt::LeftButton);
    EXPECT_EQ(w->MidiOut()->currentIndex(), 1);

    w->MidiOut()->setCurrentIndex(2);
    press(w->moutopen()); // close
    press(w->moutopen()); // open the chosen one
    EXPECT_EQ(config::getstring(QStringLiteral("moutport")), "Unit:b");
    QTest::mouseClick(w->krefresk(), Qt::LeftButton);
    EXPECT_EQ(w->MidiOut()->currentIndex(), 2);
    // Index 2 in the combo box is element 1 in the endpoint list, as "Select" has no element
    // there.
    EXPECT_EQ(w->maccurrentdest(), w->macrealDestinations().at(1));
}

TEST_F(Transport, RefreshReplacesClientAndPortsAndOpensAgain) {
    VirtualMidi::addSource(QStringLiteral("in"), QStringLiteral("Unit"));
    midiio* w = window();
    const auto client = w->macclient();
    // A weak pointer does not keep the port alive, so it can show that the refresh really let go
    // of the old one.
    const std::weak_ptr<mymacmidiport> oldPort = w->macinport();
    // Darkened first, so that a lit lamp afterwards can be credited to the refresh.
    press(w->minopen());
    ASSERT_FALSE(w->minopen()->lit);
    status.clear();

    QTest::mouseClick(w->krefresk(), Qt::LeftButton);
    EXPECT_NE(w->macclient(), client);
    EXPECT_TRUE(oldPort.expired());
    EXPECT_TRUE(w->minopen()->lit);
    // Only the output set-up refreshes the status, before the input lamp is lit again.
    const std::vector<Lamps> expected = {{false, false}};
    EXPECT_EQ(status, expected);
}

struct SendErrorCase {
    int code;
    const char* message;
};

class SendError : public MidiWindowFixture, public ::testing::WithParamInterface<SendErrorCase> {};

TEST_P(SendError, OneMessageBoxPerFailedBlock) {
    VirtualMidi::addDestination(QStringLiteral("out"), QStringLiteral("Unit"));
    midiio* w = window();
    // Set after the window has opened, and it stays in force for both sends below.
    VirtualMidi::setError(VirtualMidi::Call::Send, GetParam().code);
    w->outlong(ByteBlock{0xF0, 0x7E, 0xF7});
    w->outlong(ByteBlock{0xF0, 0x7E, 0xF7});
    const QString m = QString::fromUtf8(GetParam().message);
    // Two failed blocks give two boxes; the second is not suppressed as a repeat. A failed send
    // does not close the output either, so the lamp stays lit.
    EXPECT_EQ(messages(), (QStringList{m, m}));
    EXPECT_TRUE(w->moutopen()->lit);
}

// Code 1 has a text of its own, the others share "Output unknown"; the number in front tells them
// apart, sign included.
INSTANTIATE_TEST_SUITE_P(Codes, SendError,
                         ::testing::Values(SendErrorCase{1, "1: Output In Use"},
                                           SendErrorCase{2, "2: Output unknown"},
                                           SendErrorCase{-5, "-5: Output unknown"}));

TEST_F(Transport, FailedConnectStillLightsTheLamp) {
    VirtualMidi::addSource(QStringLiteral("in"), QStringLiteral("Unit"));
    // Must be set before window(), as the connect happens while it opens.
    VirtualMidi::setError(VirtualMidi::Call::ConnectSource, 7);
    midiio* w = window();
    EXPECT_TRUE(w->minopen()->lit);
    // The code shows up in the event list alone; neither the lamp nor a message box gives the
    // failure away.
    EXPECT_EQ(rows(w->eListin()), QStringList{"inport.connectSource 7"});
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(Transport, PortFailuresAreReportedAndTheListsBuilt) {
    VirtualMidi::addSource(QStringLiteral("in"), QStringLiteral("Unit"));
    VirtualMidi::addDestination(QStringLiteral("out"), QStringLiteral("Unit"));
    VirtualMidi::setError(VirtualMidi::Call::CreateOutputPort, 3);
    VirtualMidi::setError(VirtualMidi::Call::CreateInputPort, -5);
    midiio* w = window();
    // The order of the boxes shows that the output port is created before the input port, and that
    // a failure of the first does not stop the second.
    EXPECT_EQ(messages(),
              (QStringList{"MidiClient MBS Init failed: 3", "MidiClient MBS Init failed: -5"}));
    // "Select" and the one endpoint: the lists do not depend on the ports.
    EXPECT_EQ(w->midiin()->count(), 2);
    EXPECT_EQ(w->MidiOut()->count(), 2);
}

// True takes the source away, false the destination.
class Vanishing : public MidiWindowFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(Vanishing, TheOpenEndpointGoingAwayClosesItUntilARefreshFindsItBack) {
    const bool input = GetParam();
    const auto source = VirtualMidi::addSource(QStringLiteral("in"), QStringLiteral("Unit"));
    const auto destination =
        VirtualMidi::addDestination(QStringLiteral("out"), QStringLiteral("Unit"));
    // Added after the first pair, so these stand second in the lists and are not opened, as
    // nothing is saved.
    const auto spareSource =
        VirtualMidi::addSource(QStringLiteral("spare"), QStringLiteral("Unit"));
    const auto spareDestination =
        VirtualMidi::addDestination(QStringLiteral("spare"), QStringLiteral("Unit"));
    midiio* w = window();
    ASSERT_TRUE(w->minopen()->lit);
    ASSERT_TRUE(w->moutopen()->lit);
    status.clear();

    // One that is not open changes nothing.
    VirtualMidi::removeEndpoint(input ? spareSource : spareDestination);
    // The removal reaches the window through delivery, so the checks have to come after it.
    deliver();
    EXPECT_TRUE(w->minopen()->lit);
    EXPECT_TRUE(w->moutopen()->lit);
    EXPECT_TRUE(status.empty());

    VirtualMidi::removeEndpoint(input ? source : destination);
    deliver();
    // When the source goes, this is input dark and output lit, {false, true}; for the destination
    // it is the reverse.
    const Lamps after{!input, input};
    EXPECT_EQ(w->minopen()->lit, after.input);
    EXPECT_EQ(w->moutopen()->lit, after.output);
    // Exactly one refresh, made when the lamp had already gone dark.
    EXPECT_EQ(status, std::vector<Lamps>{after});
    if (!input) {
        EXPECT_EQ(w->maccurrentdest(), nullptr);
        w->outlong(ByteBlock{0xF0, 0x7E, 0xF7});
        EXPECT_TRUE(VirtualMidi::sent().empty());
    }
    EXPECT_TRUE(messages().isEmpty());

    // Back under the same name: the refresh opens it again.
    const auto back =
        input ? VirtualMidi::addSource(QStringLiteral("in"), QStringLiteral("Unit"))
              : VirtualMidi::addDestination(QStringLiteral("out"), QStringLiteral("Unit"));
    QTest::mouseClick(w->krefresk(), Qt::LeftButton);
    EXPECT_TRUE(w->minopen()->lit);
    EXPECT_TRUE(w->moutopen()->lit);
    if (input) {
        w->eListin()->clear();
        VirtualMidi::inject(back, {ByteBlock{0xF8}});
        deliver();
        EXPECT_EQ(rows(w->eListin()), QStringList{"realtime: F8 "});
    } else {
        w->outlong(ByteBlock{0xF0, 0x7E, 0xF7});
        ASSERT_EQ(VirtualMidi::sent().size(), 1u);
        EXPECT_EQ(VirtualMidi::sent()[0].destination, back);
    }
}

INSTANTIATE_TEST_SUITE_P(Endpoints, Vanishing, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "Source" : "Destination");
});

TEST_F(Transport, NoClientQuitsTheProgram) {
    // Must come before window(), which creates the client.
    VirtualMidi::setError(VirtualMidi::Call::Init, -1);
    window();
    EXPECT_EQ(messages(), QStringList{"Couldn't create a MIDI Client..."});
    // The quit request is merely counted by the fake services, so the test itself goes on running.
    EXPECT_EQ(fakeServices().quitCalls, 1);
}

} // namespace
} // namespace kestrane::test
