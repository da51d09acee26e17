/*
 * Follows MIDI traffic and device state between the virtual endpoints and the window: filling the
 * device lists, opening and closing ports, failed calls, and received messages on their way to the
 * decoder. Opening, closing and incoming data are reported as device events that wait until Idle
 * is called, either by the window's polling thread or by deliverDevices. A test must therefore let
 * the events in before it checks a lit lamp or a new line. The main window's status refreshes are
 * recorded on the way, so some tests check the order of states as well as the last one.
 */
#include <functional>
#include <optional>

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QThread>

#include "core/config.h"
#include "midi/MyWindowsMidiInputMBS.h"
#include "midi/MyWindowsMidiOutputMBS.h"
#include "midi/midithread.h"
#include "platform/midikit/MidiInputDevice.h"
#include "platform/midikit/MidiOutputDevice.h"
#include "tests/midi/MidiWindowFixture.h"

namespace kestrane::test {
namespace {

using Transport = MidiWindowFixture;

// Gives the texts in list order, including the leading "Select" entry, so the device with index n
// stands at entry n + 1.
QStringList entries(const QComboBox* combo) {
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// A listed device reads as device name, colon, endpoint name; the source added without a device
// name appears as its endpoint name alone.
TEST_F(Transport, RefreshListsTheDevicesAndOpensNothing) {
    VirtualMidi::addSource(QStringLiteral("in 1"), QStringLiteral("Unit"));
    VirtualMidi::addSource(QStringLiteral("solo"), std::nullopt);
    VirtualMidi::addDestination(QStringLiteral("out 1"), QStringLiteral("Unit"));
    midiio* w = window();
    EXPECT_EQ(entries(w->midiin()), (QStringList{"Select", "Unit:in 1", "solo"}));
    EXPECT_EQ(entries(w->MidiOut()), (QStringList{"Select", "Unit:out 1"}));
    EXPECT_EQ(w->midiin()->currentIndex(), 0);
    EXPECT_EQ(w->MidiOut()->currentIndex(), 0);
    // Lets in anything that building the window might have queued, so that the checks below would
    // notice a device opened late.
    deliverDevices();
    EXPECT_EQ(w->wininput(), nullptr);
    EXPECT_EQ(w->winOutput(), nullptr);
    EXPECT_FALSE(w->minopen()->lit);
    EXPECT_EQ(w->eListin()->rowCount(), 0);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(Transport, OfTwoInputsWithOneNameTheLowerIndexOpens) {
    const auto first = VirtualMidi::addSource(QStringLiteral("in"), QStringLiteral("Unit"));
    const auto second = VirtualMidi::addSource(QStringLiteral("IN"), QStringLiteral("unit"));
    midiio* w = window();
    // The higher entry is tried first. Entry 2 is "unit:IN", yet the connection must go to the
    // first source, because the names match when letter case is ignored.
    for (int entry : {2, 1}) {
        openChosen(w->minopen(), w->midiin(), entry);
        ASSERT_TRUE(w->minopen()->lit) << entry;
        EXPECT_EQ(VirtualMidi::connectionCount(first), 1) << entry;
        EXPECT_EQ(VirtualMidi::connectionCount(second), 0) << entry;
        // The store keeps a text that differs only in letter case.
        EXPECT_EQ(config::getstring(QStringLiteral("midiin")).toLower(), "unit:in");
        // The key is a toggle, so the input must be closed again here; otherwise the press in the
        // next round would close it instead of opening it.
        press(w->minopen());
        deliverDevices();
    }
}

TEST_F(Transport, ADeviceGoneSinceTheRefreshOpensNothing) {
    const auto source = VirtualMidi::addSource(QStringLiteral("in"), QStringLiteral("Unit"));
    midiio* w = window();
    // Removed after the window filled its lists, so entry 1 still names a device that the service
    // no longer has.
    VirtualMidi::removeEndpoint(source);
    status.clear();
    openChosen(w->minopen(), w->midiin(), 1);
    EXPECT_FALSE(w->minopen()->lit);
    EXPECT_EQ(w->wininput(), nullptr);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(w->eListin()->rowCount(), 0);
    // The choice is not saved, since the device never opened.
    EXPECT_TRUE(config::getstring(QStringLiteral("midiin")).isEmpty());
    // The transport's own status refresh and the key's.
    EXPECT_EQ(status.size(), 2u);
}

TEST_F(Transport, TheLampsFollowTheDeviceEvents) {
    VirtualMidi::addSource(QStringLiteral("in"), QStringLiteral("Unit"));
    VirtualMidi::addDestination(QStringLiteral("out"), QStringLiteral("Unit"));
    midiio* w = window();
    // Only the test hands the events over here, so it sees the states between.
    w->midithread1()->stop();
    w->midiin()->setCurrentIndex(1);
    w->MidiOut()->setCurrentIndex(1);
    status.clear();

    // Dark until the device reports its opening.
    press(w->minopen());
    press(w->moutopen());
    EXPECT_FALSE(w->minopen()->lit);
    EXPECT_FALSE(w->moutopen()->lit);
    deliverDevices();
    EXPECT_TRUE(w->minopen()->lit);
    EXPECT_TRUE(w->moutopen()->lit);
    EXPECT_EQ(rows(w->eListin()), QStringList{"Input: Open"});
    EXPECT_EQ(rows(w->eListout()), QStringList{"Output: Open"});
    // The two presses give four refreshes with both lamps dark. Then the input's open event lights
    // its lamp, and the output's event lights the second one.
    const std::vector<Lamps> opening = {{false, false}, {false, false}, {false, false},
                                        {false, false}, {true, false},  {true, true}};
    EXPECT_EQ(status, opening);

    // A press on the lit key darkens it at once; the close event comes later.
    status.clear();
    press(w->minopen());
    EXPECT_FALSE(w->minopen()->lit);
    // The device is closed by the press itself; only the "Input: Closed" line has to wait for the
    // event.
    EXPECT_FALSE(w->wininput()->isOpen());
    EXPECT_EQ(rows(w->eListin()), QStringList{"Input: Open"});
    deliverDevices();
    EXPECT_EQ(rows(w->eListin()), (QStringList{"Input: Open", "Input: Closed"}));
    EXPECT_FALSE(w->minopen()->lit);
    // The press and the later close event give three refreshes in all. The input is dark in each
    // of them and the output stays lit, because closing one device must not touch the other.
    const std::vector<Lamps> closing = {{false, true}, {false, true}, {false, true}};
    EXPECT_EQ(status, closing);
}

TEST_F(Transport, RefreshLeavesOpenDevicesOpen) {
    VirtualMidi::addSource(QStringLiteral("in"), QStringLiteral("Unit"));
    VirtualMidi::addDestination(QStringLiteral("out"), QStringLiteral("Unit"));
    midiio* w = windowOnUnitPorts();
    ASSERT_TRUE(w->minopen()->lit);
    ASSERT_TRUE(w->moutopen()->lit);
    const auto input = w->wininput();
    const auto output = w->winOutput();
    const auto devices = w->winmidi();

    // Refresh replaces the object that lists the devices and puts both boxes back on "Select",
    // while the open input and output objects must live on.
    QTest::mouseClick(w->krefresk(), Qt::LeftButton);
    // deliverDevices asks the window for its current device object each time, so from here on the
    // events pass through the new one.
    deliverDevices();
    EXPECT_NE(w->winmidi(), devices);
    EXPECT_EQ(w->midiin()->currentText(), "Select");
    EXPECT_EQ(w->MidiOut()->currentText(), "Select");
    EXPECT_TRUE(w->minopen()->lit);
    EXPECT_TRUE(w->moutopen()->lit);
    EXPECT_EQ(w->wininput(), input);
    EXPECT_TRUE(input->isOpen());
    EXPECT_TRUE(output->isOpen());
    // Sending shows that the output still works after the refresh, beyond its lamp and its open
    // state.
    w->outlong(ByteBlock{0xF0, 0x7E, 0xF7});
    EXPECT_EQ(VirtualMidi::sent().size(), 1u);
}

TEST_F(Transport, SavedDevicesAreOpenedAtStart) {
    VirtualMidi::addSource(QStringLiteral("in"), QStringLiteral("Unit"));
    VirtualMidi::addSource(QStringLiteral("other"), QStringLiteral("Unit"));
    VirtualMidi::addDestination(QStringLiteral("out"), QStringLiteral("Unit"));
    // The saved name differs from the listed "Unit:other" only in letter case and must still
    // choose entry 2. The saved output matches no device, so its box stays on "Select".
    config::putstring(QStringLiteral("midiin"), QStringLiteral("unit:OTHER"));
    config::putstring(QStringLiteral("midiout"), QStringLiteral("Unit:gone"));
    midiio* w = window();
    EXPECT_EQ(w->midiin()->currentIndex(), 2);
    EXPECT_EQ(w->MidiOut()->currentIndex(), 0);
    // Both saved texts stay as they were: a match is not rewritten to the listed spelling, and the
    // name of an absent device is not erased, so it can be found again at a later start.
    EXPECT_EQ(config::getstring(QStringLiteral("midiin")), "unit:OTHER");
    EXPECT_EQ(config::getstring(QStringLiteral("midiout")), "Unit:gone");
    deliverDevices();
    EXPECT_TRUE(w->minopen()->lit);
    EXPECT_FALSE(w->moutopen()->lit);
    EXPECT_EQ(w->winOutput(), nullptr);
}

// One way for an opening to fail and the message it must show. An empty cause means the device is
// in use, which the test brings about by holding it with a second device object.
struct OpenFailureCase {
    const char* what;
    bool input;
    // Makes the opening fail; gets the device's index.
    std::function<void()> cause;
    const char* message;
};

class OpenFailure : public MidiWindowFixture,
                    public ::testing::WithParamInterface<OpenFailureCase> {};

TEST_P(OpenFailure, ShowsTheCodeAndKeepsTheLampDark) {
    const OpenFailureCase& c = GetParam();
    VirtualMidi::addSource(QStringLiteral("in"), QStringLiteral("Unit"));
    VirtualMidi::addDestination(QStringLiteral("out"), QStringLiteral("Unit"));
    midiio* w = window();
    // Another device object of the program holding the device makes it in use.
    midikit::MidiInputDevice otherInput;
    midikit::MidiOutputDevice otherOutput;
    // The window already exists and has no saved port, so the other object is sure to get the
    // device first.
    if (!c.cause) {
        midikit::MidiDevices().NumberOfMidiInputDevices();
        midikit::MidiDevices().NumberOfMidiOutputDevices();
        // Index 0 here is the same device as entry 1 in the box, since the box starts with
        // "Select".
        if (c.input)
            otherInput.Open(0, 16);
        else
            otherOutput.Open(0);
    } else {
        c.cause();
    }
    qxkey* key = c.input ? w->minopen() : w->moutopen();
    // Entry 1 is the only device in either list. The failure must come from the opening itself,
    // not from a missing choice.
    openChosen(key, c.input ? w->midiin() : w->MidiOut(), 1);

    // The message carries the program's own code and not the status of the refused call: a status
    // of -5 from ConnectSource is shown as "7: Input unknown".
    EXPECT_EQ(messages(), QStringList{QString::fromUtf8(c.message)});
    EXPECT_FALSE(key->lit);
    // The port name is saved only after a successful opening, so a device that fails is not tried
    // again at the next start.
    EXPECT_TRUE(config::getstring(c.input ? "midiin" : "midiout").isEmpty());
    EXPECT_EQ(w->eListin()->rowCount() + w->eListout()->rowCount(), 0);
    // The failed object stays until the next opening.
    if (c.input)
        EXPECT_NE(w->wininput(), nullptr);
    else
        EXPECT_NE(w->winOutput(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenFailure,
    ::testing::Values(OpenFailureCase{"InputInUse", true, nullptr, "4: Input In Use"},
                      OpenFailureCase{"OutputInUse", false, nullptr, "1: Output In Use"},
                      OpenFailureCase{"InputRefused", true,
                                      [] {
                                          midikit::VirtualMidi::setError(
                                              midikit::VirtualMidi::Call::ConnectSource, -5);
                                      },
                                      "7: Input unknown"},
                      OpenFailureCase{"OutputRefused", false,
                                      [] {
                                          midikit::VirtualMidi::setError(
                                              midikit::VirtualMidi::Call::OpenDestination, 3);
                                      },
                                      "3: Output unknown"}),
    [](const auto& info) { return std::string(info.param.what); });

// Tells which of the two keys is pressed and the request it must show.
struct SelectCase {
    bool input;
    const char* message;
};

class SelectFirst : public MidiWindowFixture, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(SelectFirst, DarkKeyOnSelectAsksForADevice) {
    VirtualMidi::addSource(QStringLiteral("in"), QStringLiteral("Unit"));
    VirtualMidi::addDestination(QStringLiteral("out"), QStringLiteral("Unit"));
    midiio* w = window();
    status.clear();
    // Both boxes still stand on "Select" at entry 0, so the press has no device to open.
    press(GetParam().input ? w->minopen() : w->moutopen());
    EXPECT_EQ(messages(), QStringList{QString::fromUtf8(GetParam().message)});
    // A press that opens nothing refreshes the status twice, the same count as for a device that
    // has gone.
    EXPECT_EQ(status.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Keys, SelectFirst,
                         ::testing::Values(SelectCase{true, "Please select an input device."},
                                           SelectCase{false, "Please select an output device."}));

TEST_F(Transport, AFailedLongSendClosesBothDevices) {
    VirtualMidi::addSource(QStringLiteral("in"), QStringLiteral("Unit"));
    VirtualMidi::addDestination(QStringLiteral("out"), QStringLiteral("Unit"));
    midiio* w = windowOnUnitPorts();
    ASSERT_TRUE(w->minopen()->lit);
    ASSERT_TRUE(w->moutopen()->lit);
    status.clear();

    // Set only after both devices are open, so that the sending fails and the opening does not.
    VirtualMidi::setError(VirtualMidi::Call::Send, 1);
    w->outlong(ByteBlock{0xF0, 0x7E, 0xF7});
    EXPECT_EQ(messages(), QStringList{"1: Output In Use"});
    EXPECT_FALSE(w->minopen()->lit);
    EXPECT_FALSE(w->moutopen()->lit);
    EXPECT_FALSE(w->wininput()->isOpen());
    EXPECT_FALSE(w->winOutput()->isOpen());
    // A single refresh covers both devices. Both lamps are dark by the time it is made, so the
    // main window never sees one device closed and the other still lit.
    const std::vector<Lamps> dark = {{false, false}};
    EXPECT_EQ(status, dark);
    deliverDevices();
    // The closing lines come only with the events, and each is the last row because device lines
    // are added at the bottom. The two texts differ, "Closed" for the input and "Close" for the
    // output.
    EXPECT_EQ(w->eListin()->line(w->eListin()->rowCount() - 1), "Input: Closed");
    EXPECT_EQ(w->eListout()->line(w->eListout()->rowCount() - 1), "Output: Close");

    // Nothing goes out while the lamp is dark, and no message says so.
    VirtualMidi::setError(VirtualMidi::Call::Send, 0);
    // The error is cleared first, so if nothing goes out now, the dark lamp is the reason and not
    // a second failed call.
    w->outlong(ByteBlock{0xF0, 0x7E, 0xF7});
    EXPECT_TRUE(VirtualMidi::sent().empty());
    EXPECT_EQ(messages().size(), 1);
}

TEST_F(Transport, ReceivedMessagesReachTheDecoder) {
    const auto source = VirtualMidi::addSource(QStringLiteral("in"), QStringLiteral("Unit"));
    midiio* w = windowOnUnitPorts();
    w->setvisible(true);
    // Removes the line left by the opening, so that the three rows below come from the received
    // messages alone.
    w->eListin()->clear();
    VirtualMidi::inject(source, {ByteBlock{0xB0, 0x01, 0x02}, ByteBlock{0xF8},
                                 ByteBlock{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}});
    deliverDevices();
    // The decoder puts new lines on top, so the rows read backwards: the system-exclusive message
    // injected last is row 0 and the control change injected first is row 2.
    const QStringList lines = rows(w->eListin());
    // An assertion rather than an expectation, because the checks below index all three rows.
    ASSERT_EQ(lines.size(), 3) << lines.join('|').toStdString();
    // Short messages are three bytes whatever their length: the decoder sees F8 00 00.
    EXPECT_EQ(lines[1], "realtime: F8 00 00 ");
    EXPECT_EQ(lines[2], "control change: B0 01 02 ");
    EXPECT_TRUE(lines[0].startsWith("parsesysx: F0 7E 7F 06 01 F7")) << lines[0].toStdString();
}

// Raises one event by calling its handler directly on the window's device object, and names the
// list and the exact line it must produce.
struct LineCase {
    const char* what;
    bool input;
    std::function<void(midiio*)> raise;
    const char* line;
};

class EventLine : public MidiWindowFixture, public ::testing::WithParamInterface<LineCase> {};

TEST_P(EventLine, IsAppendedAtTheBottom) {
    VirtualMidi::addSource(QStringLiteral("in"), QStringLiteral("Unit"));
    VirtualMidi::addDestination(QStringLiteral("out"), QStringLiteral("Unit"));
    // The device objects exist only once a port has been opened, and the cases call their
    // handlers, so the saved ports have to be opened first.
    midiio* w = windowOnUnitPorts();
    EventList* list = GetParam().input ? w->eListin() : w->eListout();
    list->clear();
    // The older line shows where the new one goes: a line added at the top would push it down to
    // the second row.
    list->insertTop(QStringLiteral("older"));
    GetParam().raise(w);
    EXPECT_EQ(rows(list), (QStringList{"older", QString::fromUtf8(GetParam().line)}));
}

// In a plain error line the three bytes come first, in hexadecimal without leading zeros, and the
// timestamp last: F4, 01, 00 at 0x1A2B reads "F4 1 0 1A2B". A timestamp of -1 is printed as its
// unsigned 32-bit value, FFFFFFFF.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventLine,
    ::testing::Values(
        LineCase{"Error", true,
                 [](midiio* w) { w->wininput()->deviceErrorHandler(0x1A2B, 0xF4, 0x01, 0x00); },
                 "Input: Error F4 1 0 1A2B"},
        LineCase{"LongError", true,
                 [](midiio* w) {
                     // A long error puts the timestamp first, 255 as FF, and writes two digits for
                     // each data byte, so 0A keeps its zero where a plain error line would show
                     // just A.
                     w->wininput()->deviceLongErrorHandler(255, QByteArray("\xF0\x7E\x0A", 3));
                 },
                 "Input: Long Error FF F07E0A"},
        LineCase{"NegativeTimestamp", true,
                 [](midiio* w) { w->wininput()->deviceErrorHandler(-1, 0x80, 0x7F, 0x10); },
                 "Input: Error 80 7F 10 FFFFFFFF"},
        LineCase{"InputOpen", true, [](midiio* w) { w->wininput()->deviceOpenHandler(); },
                 "Input: Open"},
        LineCase{"InputClosed", true, [](midiio* w) { w->wininput()->deviceCloseHandler(); },
                 "Input: Closed"},
        LineCase{"PositionCallback", false,
                 [](midiio* w) { w->winOutput()->devicePositionCallbackHandler(); },
                 "Output: Position Callback"},
        LineCase{"OutputOpen", false, [](midiio* w) { w->winOutput()->deviceOpenHandler(); },
                 "Output: Open"},
        LineCase{"OutputClose", false, [](midiio* w) { w->winOutput()->deviceCloseHandler(); },
                 "Output: Close"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Transport, ShortMessagesKeepTheirLowEightBits) {
    VirtualMidi::addSource(QStringLiteral("in"), QStringLiteral("Unit"));
    midiio* w = windowOnUnitPorts();
    w->eListin()->clear();
    // Each value has a bit set above the low eight, which must be dropped: 0x1B0 becomes B0, 0x101
    // becomes 01 and 0x202 becomes 02.
    w->wininput()->deviceDataHandler(0, 0x1B0, 0x101, 0x202);
    EXPECT_EQ(rows(w->eListin()), QStringList{"control change: B0 01 02 "});
}

// The polling thread alone, without the test calling Idle.
TEST_F(Transport, ThePollingThreadDeliversOnTheGuiThreadAndStopsWithTheWindow) {
    const auto source = VirtualMidi::addSource(QStringLiteral("in"), QStringLiteral("Unit"));
    QThread* gui = QThread::currentThread();
    // Records the thread of each status refresh in place of the lamps.
    struct ThreadRecorder : StatusRecorder {
        std::vector<QThread*> threads;
        void setmidiok() override { threads.push_back(QThread::currentThread()); }
    } recorder;
    // Set before the window is built so that its first refreshes are recorded too. The recorder is
    // local to this test, so the window is destroyed in the test body, while the recorder still
    // exists.
    midisr::setMainWindowHost(&recorder);
    const std::vector<QThread*>& threads = recorder.threads;
    config::putstring(QStringLiteral("midiin"), QStringLiteral("Unit:in"));
    midiio* w = window();
    ASSERT_TRUE(w->midithread1()->isRunning());
    // The saved port makes the window open the input by itself. Waiting runs the event loop, so
    // whatever the polling thread hands over can be handled on this thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->minopen()->lit; }, 5000));
    VirtualMidi::inject(source, {ByteBlock{0xF8}});
    // Two rows: the line for the opening and the one for the injected F8.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->eListin()->rowCount() == 2; }, 5000));
    for (QThread* t : threads)
        EXPECT_EQ(t, gui);

    // QPointer turns null when its object is deleted, which lets the test tell the two steps
    // apart: closing the window ends the thread, and destroying the window deletes the thread
    // object.
    QPointer<midithread> thread = w->midithread1();
    w->close();
    EXPECT_TRUE(thread->isFinished());
    midiio::destroyInstance();
    EXPECT_TRUE(thread.isNull());
    // Without a recorded refresh the loop over the threads would have checked nothing and passed.
    EXPECT_FALSE(threads.empty());
}

} // namespace
} // namespace kestrane::test
