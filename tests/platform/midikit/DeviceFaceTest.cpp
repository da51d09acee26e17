/*
 * Exercises the device-level MIDI classes against a virtual MIDI service: listing ports, opening
 * them by index, turning incoming bytes into signals and reporting failures through Lasterror.
 * Tests that open a device first add virtual ports and then count them through MidiDevices,
 * because Open takes an index into the counted list. Injected input is held until
 * MidiDevices().Idle() posts it, and it reaches the connected slots only when settle() lets the
 * event loop run. Idle and the counts are called on temporary MidiDevices objects, so the port
 * list and the waiting events are shared with devices created separately.
 */
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <QThread>

#include "platform/midikit/HexText.h"
#include "platform/midikit/MidiDeviceError.h"
#include "platform/midikit/MidiDevices.h"
#include "platform/midikit/MidiInputDevice.h"
#include "platform/midikit/MidiOutputDevice.h"
#include "tests/platform/midikit/VirtualFixture.h"

namespace {

using kestrane::ByteBlock;
using kestrane::midikit::MidiDevices;
using kestrane::midikit::MidiInputDevice;
using kestrane::midikit::MidiOutputDevice;

// What an input device raised, in order, as text.
struct Recorder {
    // Both vectors grow together in note(), so threads[i] is the thread on which events[i] was
    // raised.
    std::vector<std::string> events;
    std::vector<QThread*> threads;

    void note(const QString& text) {
        events.push_back(text.toStdString());
        threads.push_back(QThread::currentThread());
    }

    // The slots are connected without a context object, so each runs directly on the thread that
    // raises the signal; this is what lets note() record that thread. They keep a plain pointer to
    // the recorder, which must therefore still exist whenever the device raises something.
    void watch(MidiInputDevice& d) {
        const auto bytes = [](const QByteArray& b) { return kestrane::midikit::EncodingToHex(b); };
        QObject::connect(&d, &MidiInputDevice::DeviceOpen, [this] { note("open"); });
        QObject::connect(&d, &MidiInputDevice::DeviceClose, [this] { note("close"); });
        QObject::connect(&d, &MidiInputDevice::DeviceData, [this](int, int s, int a, int b) {
            // Hex digits come out in lower case and without padding: 0xF8 gives "f8", 0x01 gives
            // "1". The expected strings below depend on this.
            note(QStringLiteral("data %1 %2 %3").arg(s, 0, 16).arg(a, 0, 16).arg(b, 0, 16));
        });
        QObject::connect(&d, &MidiInputDevice::DeviceError, [this](int, int s, int a, int b) {
            note(QStringLiteral("error %1 %2 %3").arg(s, 0, 16).arg(a, 0, 16).arg(b, 0, 16));
        });
        QObject::connect(&d, &MidiInputDevice::DeviceLongData,
                         [this, bytes](int, QByteArray t) { note("long " + bytes(t)); });
        QObject::connect(&d, &MidiInputDevice::DeviceLongError,
                         [this, bytes](int, QByteArray t) { note("longerror " + bytes(t)); });
    }
};

class DeviceFace : public VirtualFixture {
protected:
    // Lets Idle run and its posted events reach this thread.
    void idle() {
        // The order matters: Idle posts the waiting events and settle delivers them. Settling
        // first would leave them still queued when the test looks at its results.
        MidiDevices().Idle();
        settle();
    }
};

// A port with a model is listed as "model:name", one without a model by its name alone. A bad
// index still returns a device entry, with an empty name, and sets Lasterror.
TEST_F(DeviceFace, ListsTheServicesPortsByName) {
    VirtualMidi::addSource(QStringLiteral("in 1"), QStringLiteral("Unit"));
    VirtualMidi::addSource(QStringLiteral("bare"), std::nullopt);
    VirtualMidi::addDestination(QStringLiteral("out 1"), QStringLiteral("Unit"));
    MidiDevices devices;
    ASSERT_EQ(devices.NumberOfMidiInputDevices(), 2);
    ASSERT_EQ(devices.NumberOfMidiOutputDevices(), 1);
    EXPECT_EQ(devices.InputDevice(0).Name, "Unit:in 1");
    EXPECT_EQ(devices.InputDevice(1).Name, "bare");
    EXPECT_EQ(devices.OutputDevice(0).Name, "Unit:out 1");
    // Checked before the bad lookups, to show that the good ones left no error behind.
    EXPECT_EQ(devices.Lasterror(), 0);
    // With two inputs the valid indexes are 0 and 1, so 2 is the first one past the end.
    EXPECT_EQ(devices.InputDevice(2).Name, "");
    EXPECT_EQ(devices.Lasterror(), kestrane::midikit::kDeviceNotFound);
    EXPECT_EQ(devices.OutputDevice(-1).Name, "");
    EXPECT_EQ(devices.Lasterror(), kestrane::midikit::kDeviceNotFound);
}

TEST_F(DeviceFace, EventsWaitForIdleAndArriveOnTheDevicesThread) {
    const auto source = VirtualMidi::addSource(QStringLiteral("in"), QStringLiteral("Unit"));
    MidiDevices().NumberOfMidiInputDevices();
    MidiInputDevice device;
    Recorder r;
    r.watch(device);
    device.Open(0, 64);
    ASSERT_EQ(device.Lasterror(), 0);
    device.Start();
    VirtualMidi::inject(source, {ByteBlock{0xF8}});
    settle();
    // Running the event loop is not enough: even the open event, due since Open, is held back
    // until Idle is called.
    EXPECT_TRUE(r.events.empty());

    // Idle runs on a foreign thread here, yet the slots must run on the test's own. The join
    // guarantees that everything has been posted before settle() delivers it.
    std::thread poller([] { MidiDevices().Idle(); });
    poller.join();
    settle();
    EXPECT_EQ(r.events, (std::vector<std::string>{"open", "data f8 0 0"}));
    for (QThread* t : r.threads)
        EXPECT_EQ(t, QThread::currentThread());
}

// The field what becomes part of the test's name, so it may hold only letters, digits and
// underscores and must be unique in its list. The field event is the text Recorder is expected to
// note.
struct MessageCase {
    const char* what;
    ByteBlock bytes;
    const char* event;
};

class Messages : public DeviceFace, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(Messages, EachBecomesOneEvent) {
    const auto source = VirtualMidi::addSource(QStringLiteral("in"), QStringLiteral("Unit"));
    MidiDevices().NumberOfMidiInputDevices();
    MidiInputDevice device;
    // Six bytes is exactly the length of the WholeSysex case, which must still fit; the seven
    // bytes of SysexOverTheBuffer are one too many.
    device.Open(0, 6);
    device.Start();
    idle();
    // Watching starts only after idle() has delivered the open event, so r holds nothing but the
    // outcome of the injected message.
    Recorder r;
    r.watch(device);
    VirtualMidi::inject(source, {GetParam().bytes});
    idle();
    EXPECT_EQ(r.events, std::vector<std::string>{GetParam().event});
}

// Short messages are always reported as three values. Missing ones are 0, so F1 23 gives "data f1
// 23 0", and of the four bytes in TooLongForShort only the first three are shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, Messages,
    ::testing::Values(MessageCase{"ThreeBytes", {0x90, 0x40, 0x7F}, "data 90 40 7f"},
                      MessageCase{"TwoBytes", {0xF1, 0x23}, "data f1 23 0"},
                      MessageCase{
                          "WholeSysex", {0xF0, 0x7E, 0x01, 0x02, 0x03, 0xF7}, "long F07E010203F7"},
                      // One byte more than the buffer: cut to the buffer.
                      MessageCase{"SysexOverTheBuffer",
                                  {0xF0, 0x7E, 0x01, 0x02, 0x03, 0x04, 0xF7},
                                  "longerror F07E01020304"},
                      MessageCase{"SysexWithoutEnd", {0xF0, 0x7E, 0x01}, "longerror F07E01"},
                      MessageCase{"NoStatusByte", {0x01, 0x02}, "error 1 2 0"},
                      MessageCase{"TooLongForShort", {0x90, 0x40, 0x7F, 0x40}, "error 90 40 7f"}),
    [](const auto& info) { return std::string(info.param.what); });

// FA comes before Start and FE after Close, so neither is raised. FB and FC were received in
// between and must survive, although Close is called before any event has been delivered; the
// close event queues up behind them.
TEST_F(DeviceFace, NothingBeforeStartAndTheCloseAfterTheLastMessage) {
    const auto source = VirtualMidi::addSource(QStringLiteral("in"), QStringLiteral("Unit"));
    MidiDevices().NumberOfMidiInputDevices();
    MidiInputDevice device;
    Recorder r;
    r.watch(device);
    device.Open(0, 64);
    VirtualMidi::inject(source, {ByteBlock{0xFA}});
    device.Start();
    VirtualMidi::inject(source, {ByteBlock{0xFB}, ByteBlock{0xFC}});
    device.Close();
    VirtualMidi::inject(source, {ByteBlock{0xFE}});
    idle();
    EXPECT_EQ(r.events, (std::vector<std::string>{"open", "data fb 0 0", "data fc 0 0", "close"}));
    EXPECT_EQ(VirtualMidi::connectionCount(source), 0);
}

// Destroying a device must cancel even events already posted to the event loop, including its open
// event. It must also end the connection to the source and release the port without a call to
// Close.
TEST_F(DeviceFace, ADroppedDeviceRaisesNothingAndFreesTheDevice) {
    const auto source = VirtualMidi::addSource(QStringLiteral("in"), QStringLiteral("Unit"));
    MidiDevices().NumberOfMidiInputDevices();
    Recorder r;
    {
        auto device = std::make_unique<MidiInputDevice>();
        r.watch(*device);
        device->Open(0, 64);
        device->Start();
        VirtualMidi::inject(source, {ByteBlock{0xF8}});
        // Posted but not yet raised when the device goes.
        MidiDevices().Idle();
    }
    settle();
    EXPECT_TRUE(r.events.empty());
    EXPECT_EQ(VirtualMidi::connectionCount(source), 0);
    // A port still held by the dropped device would make this Open fail with 4, as in the
    // InputInUse case.
    MidiInputDevice next;
    next.Open(0, 64);
    EXPECT_EQ(next.Lasterror(), 0);
}

// The function in run creates its own devices, provokes one condition and returns the resulting
// Lasterror, which must equal code.
struct CodeCase {
    const char* what;
    std::function<int()> run;
    int code;
};

class Codes : public DeviceFace, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(Codes, LasterrorTellsWhatWentWrong) {
    VirtualMidi::addSource(QStringLiteral("in"), QStringLiteral("Unit"));
    VirtualMidi::addDestination(QStringLiteral("out"), QStringLiteral("Unit"));
    MidiDevices devices;
    // These counts fill the lists that Open looks into. Each holds one port, so in the cases below
    // index 0 is valid and index 1 is not.
    devices.NumberOfMidiInputDevices();
    devices.NumberOfMidiOutputDevices();
    EXPECT_EQ(GetParam().run(), GetParam().code);
}

// Both objects live until the function returns, so the first still holds the port when the second
// asks for it. The error is read from the second, as each object keeps its own.
int openInputTwice() {
    MidiInputDevice a, b;
    a.Open(0, 64);
    b.Open(0, 64);
    return b.Lasterror();
}

// The same conflict as with two inputs, but outputs report it as 1 instead of 4.
int openOutputTwice() {
    MidiOutputDevice a, b;
    a.Open(0);
    b.Open(0);
    return b.Lasterror();
}

// A device given up by Close is free for the next object.
int reopenAfterClose() {
    MidiOutputDevice a, b;
    a.Open(0);
    a.Close();
    b.Open(0);
    return b.Lasterror();
}

// A second Open on the same object fails with 4, just as if another object held the port.
int openAgain() {
    MidiInputDevice a;
    a.Open(0, 64);
    a.Open(0, 64);
    return a.Lasterror();
}

// Runs one call on a device that was never opened. Device has to be named explicitly, because it
// cannot be deduced from a lambda, and the lambda must capture nothing in order to convert to a
// function pointer.
template <typename Device> int onClosed(void (*call)(Device&)) {
    Device d;
    call(d);
    return d.Lasterror();
}

using kestrane::midikit::VirtualMidi;

INSTANTIATE_TEST_SUITE_P(
    Cases, Codes,
    ::testing::Values(
        CodeCase{"InputInUse", openInputTwice, 4}, CodeCase{"OutputInUse", openOutputTwice, 1},
        CodeCase{"OpenOnAnOpenDevice", openAgain, 4},
        CodeCase{"FreeAfterClose", reopenAfterClose, 0},
        CodeCase{"IdOutsideTheList",
                 [] {
                     MidiInputDevice d;
                     d.Open(1, 64);
                     return d.Lasterror();
                 },
                 2},
        CodeCase{"PortGoneSinceTheCount",
                 [] {
                     // Removes the port after it was counted: index 0 was valid at the count, yet
                     // Open reports 2, the same as for an index outside the list.
                     VirtualMidi::reset();
                     MidiOutputDevice d;
                     d.Open(0);
                     return d.Lasterror();
                 },
                 2},
        CodeCase{"NoBuffer",
                 [] {
                     MidiInputDevice d;
                     d.Open(0, 0);
                     return d.Lasterror();
                 },
                 11},
        CodeCase{"ServiceRefuses",
                 [] {
                     // The service's negative code is not passed on: -5 is reported as 7. The
                     // positive 9 of ScriptedCodePassesThrough arrives unchanged.
                     VirtualMidi::setError(VirtualMidi::Call::ConnectSource, -5);
                     MidiInputDevice d;
                     d.Open(0, 64);
                     return d.Lasterror();
                 },
                 7},
        CodeCase{"ScriptedCodePassesThrough",
                 [] {
                     VirtualMidi::setError(VirtualMidi::Call::OpenDestination, 9);
                     MidiOutputDevice d;
                     d.Open(0);
                     return d.Lasterror();
                 },
                 9},
        CodeCase{"StartWhenClosed",
                 [] { return onClosed<MidiInputDevice>([](MidiInputDevice& d) { d.Start(); }); },
                 5},
        CodeCase{"CloseWhenClosed",
                 [] { return onClosed<MidiOutputDevice>([](MidiOutputDevice& d) { d.Close(); }); },
                 5},
        CodeCase{"SendWhenClosed",
                 [] {
                     return onClosed<MidiOutputDevice>(
                         [](MidiOutputDevice& d) { d.SendData(ByteBlock{0xF8}); });
                 },
                 5},
        CodeCase{"SendNothing",
                 [] {
                     MidiOutputDevice d;
                     d.Open(0);
                     // The device is open, so the error concerns the empty block; it is 11, the
                     // same code as for a buffer size of 0.
                     d.SendData(ByteBlock{});
                     return d.Lasterror();
                 },
                 11},
        CodeCase{"SendRefused",
                 [] {
                     MidiOutputDevice d;
                     d.Open(0);
                     // Set after Open, so the failure belongs to SendData alone; -5 again becomes
                     // 7.
                     VirtualMidi::setError(VirtualMidi::Call::Send, -5);
                     d.SendData(ByteBlock{0xF8});
                     return d.Lasterror();
                 },
                 7}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(DeviceFace, AnOutputSendsWholeMessagesAndReportsItsOpeningAndClosing) {
    const auto out = VirtualMidi::addDestination(QStringLiteral("out"), QStringLiteral("Unit"));
    MidiDevices().NumberOfMidiOutputDevices();
    MidiOutputDevice device;
    std::vector<std::string> events;
    QObject::connect(&device, &MidiOutputDevice::DeviceOpen, [&] { events.push_back("open"); });
    QObject::connect(&device, &MidiOutputDevice::DeviceClose, [&] { events.push_back("close"); });
    device.Open(0);
    device.SendData(ByteBlock{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7});
    // A lone data byte goes out as it is. Outputs do not demand a status byte, whereas an input
    // reports such a message as an error.
    device.SendData(ByteBlock{0x40});
    EXPECT_EQ(device.Lasterror(), 0);
    device.Close();
    idle();
    EXPECT_EQ(events, (std::vector<std::string>{"open", "close"}));
    const auto sent = VirtualMidi::sent();
    // Must stop the test on failure, since the lines below index both entries.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].destination, out);
    EXPECT_EQ(sent[0].data, (ByteBlock{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}));
    EXPECT_EQ(sent[1].data, ByteBlock{0x40});
}

TEST(HexText, TwoUpperCaseDigitsPerByte) {
    // The length is given because the data starts with a zero byte; without it QByteArray would
    // stop there and be empty.
    EXPECT_EQ(kestrane::midikit::EncodingToHex(QByteArray("\x00\x0a\xF7", 3)), "000AF7");
    EXPECT_EQ(kestrane::midikit::EncodingToHex(QByteArray()), "");
}

} // namespace
