/*
 * Runs the kit's MIDI classes against a unit emulator whose ports are reached over a JACK server.
 * SetUp opens a client and looks up the unit's source and destination in its lists. From there
 * data takes two paths: the unit's messages come through an input port's Read signal into
 * arrivals, and send passes bytes to the unit, which keeps them for comparison. A test calls
 * listenToUnit or reachUnit before it relies on that direction, because both wait until traffic
 * has really passed. The tests compare whole messages, the delivering thread and the counts of
 * lost data.
 */
#include <algorithm>
#include <atomic>

#include <QElapsedTimer>

#include "tests/integration/JackFixture.h"

using kestrane::ByteBlock;
using namespace kestrane::midikit;
using unitemu::Bytes;

namespace kestrane::test {
namespace {

class KitOverJack : public JackFixture {
protected:
    // The thread is judged while Read is being handled, since it can't be told afterwards from the
    // bytes.
    struct Arrival {
        Bytes bytes;
        bool onMainThread;
    };

    void SetUp() override {
        JackFixture::SetUp();
        // The base set-up can end without a unit, and the lookups below dereference it.
        if (!unit)
            return;
        client = std::make_shared<MidiClient>();
        client->Init(QStringLiteral("CoreMIDI"));
        ASSERT_NE(client->Handle(), 0);
        // An endpoint is found by its client and port names together. Only its index is kept, so
        // each later use asks the client for the endpoint at that index.
        unitSource = find(
            client->NumberOfSources(), [&](int i) { return client->GetSource(i); },
            text(unit->outputClient()), text(unit->outputPort()));
        unitDestination = find(
            client->NumberOfDestinations(), [&](int i) { return client->GetDestination(i); },
            text(unit->inputClient()), text(unit->inputPort()));
    }

    // An input port connected to the unit that records what arrives.
    void listenToUnit() {
        ASSERT_GE(unitSource, 0);
        input = std::make_shared<MidiPort>();
        client->CreateInputPort(QStringLiteral("inport"), input);
        ASSERT_EQ(client->Lasterror(), 0);
        // Taken here, on the test's own thread, and copied into the handler, which compares it
        // with the thread it runs on.
        const std::thread::id main = std::this_thread::get_id();
        QObject::connect(
            input.get(), &MidiPort::Read, input.get(),
            [this, main](std::shared_ptr<MidiEndpoint>, std::shared_ptr<MidiPacketList> packets) {
                // One Read can bring several packets. Each becomes its own arrival, so the tests
                // count messages and not signals.
                for (int i = 0; i < packets->Count(); ++i) {
                    Bytes b = packets->Item(i).DataMemory().bytes();
                    // Probes are counted apart, so one that comes late can't shift the indexes or
                    // sizes the tests check in arrivals.
                    if (b == unitemu::UnitEmulator::probe())
                        ++probesArrived;
                    else
                        arrivals.push_back({std::move(b), std::this_thread::get_id() == main});
                }
            });
        input->ConnectSource(client->GetSource(unitSource));
        ASSERT_EQ(input->Lasterror(), 0);
        // An error code of 0 from ConnectSource isn't enough to go on. The helper succeeds only
        // after a probe has come the whole way through Read.
        ASSERT_TRUE(hearUnit(unitemu::UnitEmulator::probe(), [&] { return probesArrived > 0; }));
    }

    void reachUnit() {
        ASSERT_GE(unitDestination, 0);
        // The base name must be spelled out: this method hides the base overload, so a plain call
        // with an argument would not compile.
        ASSERT_TRUE(JackFixture::reachUnit([&](const Bytes& m) { send(m); }));
    }

    // Returns the request's last error, 0 when the message was accepted. Acceptance isn't arrival:
    // a message that is too long also gives 0 and shows up later in DataLost().
    int send(const Bytes& message) {
        SysexSendRequest request;
        request.Data = ByteBlock(message.data(), message.size());
        request.Destination = client->GetDestination(unitDestination);
        request.Length = static_cast<int>(message.size());
        request.Send();
        return request.Lasterror();
    }

    std::shared_ptr<MidiClient> client;
    std::shared_ptr<MidiPort> input;
    // A negative index means no endpoint was found. The two link helpers assert against it before
    // they use it.
    int unitSource = -1;
    int unitDestination = -1;
    std::vector<Arrival> arrivals;
    int probesArrived = 0;
};

TEST_F(KitOverJack, ListsShowTheUnitsPortsAndNoneOfOurOwn) {
    EXPECT_GE(unitSource, 0);
    EXPECT_GE(unitDestination, 0);
    // The kit's own JACK ports, opened here, are not endpoints to choose from.
    listenToUnit();
    // Sending as well as listening means the lists are read after both directions have been used.
    ASSERT_EQ(send({0xF8}), 0);
    // Other test processes on the same server may have ports of their own.
    const QString ours = QStringLiteral("CoreMIDI-%1").arg(QCoreApplication::applicationPid());
    // The process id narrows the check to this run: with id 4321, only a model name starting with
    // CoreMIDI-4321 fails it.
    const int sources = client->NumberOfSources();
    for (int i = 0; i < sources; ++i)
        EXPECT_FALSE(client->GetSource(i)->StringProperty(kMIDIPropertyModel)->startsWith(ours));
    const int destinations = client->NumberOfDestinations();
    for (int i = 0; i < destinations; ++i)
        EXPECT_FALSE(
            client->GetDestination(i)->StringProperty(kMIDIPropertyModel)->startsWith(ours));
}

TEST_F(KitOverJack, MessagesSentArriveAtTheUnitByteForByte) {
    ASSERT_GE(unitDestination, 0);
    // A short and a longer system exclusive message, a three-byte channel message and a single
    // real-time byte; the long message built below joins them as the fifth.
    std::vector<Bytes> messages = {
        {0xF0, 0x7E, 0x7F, 0x07, 0x00, 0xF7},
        {0xF0, 0x7E, 0x7F, 0x0F, 0x07, 0x14, 0x30, 0x05, 0x18, 0x03, 0x26, 0x02, 0x00, 0xF7},
        {0x90, 0x40, 0x7F},
        {0xF8},
    };
    Bytes longSysex{0xF0, 0x7D};
    // The mask keeps data bytes below 0x80, as MIDI requires inside system exclusive. The values
    // climb to 0x7F at i = 127 and restart at 0 at i = 128, so a lost or swapped piece breaks the
    // pattern. With two bytes before and one after, the message has 503 bytes.
    for (int i = 0; i < 500; ++i)
        longSysex.push_back(static_cast<std::uint8_t>(i & 0x7F));
    longSysex.push_back(0xF7);
    messages.push_back(longSysex);
    reachUnit();
    for (const Bytes& m : messages)
        ASSERT_EQ(send(m), 0);
    // The result of the wait isn't checked, because the comparison below fails on a missing
    // message and prints what did come.
    unit->waitForReceived(messages.size(), std::chrono::seconds(5));
    EXPECT_EQ(unit->received(), messages);
}

TEST_F(KitOverJack, AMessageTooLongForTheServerIsCountedAsLostAndTheNextOneGoes) {
    // Longer than a JACK MIDI buffer: accepted for sending, it can never go.
    Bytes tooLong(40000, 0x11);
    // With the filler 0x11 a valid data byte, the frame bytes make this a well-formed message, so
    // its length is the only thing that stops it.
    tooLong.front() = 0xF0;
    tooLong.back() = 0xF7;
    const Bytes next = {0x90, 0x40, 0x7F};
    reachUnit();
    ASSERT_EQ(send(tooLong), 0);
    ASSERT_EQ(send(next), 0);
    ASSERT_TRUE(unit->waitForReceived(1, std::chrono::seconds(5)));
    // Exactly one message may be there: no part of the long one went out, and it did not block the
    // one queued behind it.
    EXPECT_EQ(unit->received(), std::vector<Bytes>{next});
    // The loss is counted per message, so 40000 bytes make 1.
    EXPECT_EQ(DataLost(), 1);
    EXPECT_EQ(EventsLost(), 0);
}

TEST_F(KitOverJack, ReportsArriveThroughReadOnTheEventLoopThread) {
    listenToUnit();
    unit->sendReport6(0x81, 0x40, {10, 0, 0, 5});
    unit->sendReport11(0x0103, 0x00, {10, 20, 30, 4}, {11, 21, 31, 5});
    ASSERT_TRUE(waitFor([&] { return arrivals.size() >= 2; }));
    // Times travel as digit pairs, decimal 10 as 0x10. Data bytes hold seven bits, so the high
    // bits follow in an extra byte after each group of up to seven values, with the group's last
    // value in bit 0. In the first message 0x81 goes as 0x01, and as the first of six values its
    // high bit is bit 5 of the extra byte, 0x20. The length byte leaves these extra bytes out:
    // 0x0B counts eleven values, though thirteen bytes follow it.
    const std::vector<Bytes> expected = {
        {0xF0, 0x7E, 0x7F, 0x2F, 0x06, 0x01, 0x40, 0x10, 0x00, 0x00, 0x05, 0x20, 0xF7},
        {0xF0, 0x7E, 0x7F, 0x2F, 0x0B, 0x03, 0x01, 0x00, 0x10, 0x20, 0x30, 0x04, 0x00, 0x11, 0x21,
         0x31, 0x05, 0x00, 0xF7},
    };
    // The wait accepts two or more, so this catches an extra packet and keeps the indexes below in
    // range.
    ASSERT_EQ(arrivals.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(arrivals[i].bytes, expected[i]);
        EXPECT_TRUE(arrivals[i].onMainThread);
    }
    EXPECT_EQ(DataLost(), 0);
    EXPECT_EQ(EventsLost(), 0);
}

TEST_F(KitOverJack, ConfigurationRequestsAreAnsweredFromTheUnitsTables) {
    listenToUnit();
    reachUnit();
    // A write first: the unit applies it before it answers the request.
    ASSERT_EQ(send({0xF0, 0x7E, 0x7F, 0x05, 0x02, 0x06, 0x03, 0x00, 0xF7}), 0);
    ASSERT_EQ(send({0xF0, 0x7E, 0x7F, 0x15, 0x01, 0x00, 0x00, 0xF7}), 0);
    ASSERT_TRUE(waitFor([&] { return arrivals.size() >= 1; }));
    // After the length 0x09 come the start address 0 and the entries from 0 on, with a byte of
    // high bits after the seventh value. The write put 3 at address 6, which is the 0x03 near the
    // end. The write itself gets no reply, or that would be arrivals[0].
    const Bytes unitReply = {0xF0, 0x7E, 0x7F, 0x25, 0x09, 0x00, 0x01, 0x00, 0x00,
                             0x00, 0x00, 0x00, 0x00, 0x03, 0x01, 0x00, 0xF7};
    EXPECT_EQ(arrivals[0].bytes, unitReply);
    EXPECT_TRUE(arrivals[0].onMainThread);

    struct Case {
        std::uint8_t request;
        std::uint8_t start;
        std::uint8_t reply;
        unitemu::UnitEmulator::Table table;
    };
    // A reply's command is the request's plus 0x10: 0x16 is answered by 0x26.
    const Case cases[] = {
        {0x16, 0x10, 0x26, unitemu::UnitEmulator::Table::Interface},
        {0x1C, 0x08, 0x2C, unitemu::UnitEmulator::Table::Midi},
        {0x15, 0x08, 0x25, unitemu::UnitEmulator::Table::Unit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.request));
        // Without this the wait would end at once on the previous reply, and arrivals[0] would
        // belong to the wrong case.
        arrivals.clear();
        ASSERT_EQ(send({0xF0, 0x7E, 0x7F, c.request, 0x01, c.start, 0x00, 0xF7}), 0);
        ASSERT_TRUE(waitFor([&] { return !arrivals.empty(); }));
        const auto reply = unitemu::parseUnitMessage(arrivals[0].bytes);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->command, c.reply);
        ASSERT_EQ(reply->payload.size(), 1u + unitemu::UnitEmulator::kReplyValues);
        EXPECT_EQ(reply->payload[0], c.start);
        // The first payload byte repeats the start address, so the values are shifted by one: for
        // start 0x10, payload[3] is entry 0x12.
        for (int i = 0; i < unitemu::UnitEmulator::kReplyValues; ++i)
            EXPECT_EQ(reply->payload[1 + static_cast<std::size_t>(i)],
                      unit->entry(c.table, c.start + i));
    }
}

TEST_F(KitOverJack, TimeCodeArrivesAsSeparatePackets) {
    listenToUnit();
    unit->sendQuarterFrames({1, 2, 3, 4}, unitemu::Rate::Fps25);
    unit->sendFullTimecode({1, 2, 3, 4}, unitemu::Rate::Fps30);
    ASSERT_TRUE(waitFor([&] { return arrivals.size() >= 9; }));
    // Each quarter frame carries its piece number in the high digit and four bits of the time in
    // the low one: 0x23 is piece 2, the low digit of 3 seconds. The last piece also holds the
    // rate, 1 for 25 frames, giving 0x72. The full time code puts its rate above the hour: 3 for
    // 30 frames shifted by five bits, plus hour 1, is 0x61.
    const std::vector<Bytes> expected = {
        {0xF1, 0x04}, {0xF1, 0x10}, {0xF1, 0x23},
        {0xF1, 0x30}, {0xF1, 0x42}, {0xF1, 0x50},
        {0xF1, 0x61}, {0xF1, 0x72}, {0xF0, 0x7F, 0x7F, 0x01, 0x01, 0x61, 0x02, 0x03, 0x04, 0xF7},
    };
    std::vector<Bytes> got;
    for (const Arrival& a : arrivals)
        got.push_back(a.bytes);
    EXPECT_EQ(got, expected);
}

TEST_F(KitOverJack, AStreamAtTheUnitsRatesArrivesWholeWhileTheProgramIsBusy) {
    listenToUnit();
    // Three seconds at 30 frames per second with the camera changing on every
    // frame: a report and four quarter frames each frame, a full time code
    // each second.
    constexpr int kFrames = 90;
    // Frame 47 becomes 10:00:01:17.
    const auto at = [](int f) { return unitemu::Timecode{10, 0, f / 30, f % 30}; };
    std::vector<Bytes> stream;
    std::vector<std::size_t> frameEnds;
    for (int f = 0; f < kFrames; ++f) {
        if (f % 30 == 0)
            stream.push_back(unitemu::fullTimecode(at(f), unitemu::Rate::Fps30));
        // The set input bit moves up with each frame and wraps after sixteen, so it fits the
        // 16-bit value: frame 17 sets 0x0002.
        stream.push_back(
            unitemu::report11(static_cast<std::uint16_t>(1u << (f % 16)), 0x40, at(f), at(f)));
        // A time code takes eight quarter frames, over two frames.
        const std::vector<Bytes> quarters =
            unitemu::quarterFrames(at(f - f % 2), unitemu::Rate::Fps30);
        // Both frames of a pair use the even frame's time code. Frame 4 sends its pieces 0 to 3
        // and frame 5 sends pieces 4 to 7 of the same code.
        for (int p = 0; p < 4; ++p)
            stream.push_back(quarters[static_cast<std::size_t>((f % 2) * 4 + p)]);
        // Marks where each frame's messages stop, so the sender can pace by frame: 6 after the
        // first, which includes a full time code, then 11.
        frameEnds.push_back(stream.size());
    }

    // Other work on the machine beside the program.
    std::atomic<bool> loaded{true};
    std::vector<std::thread> load;
    for (int i = 0; i < 2; ++i)
        load.emplace_back([&] {
            // Volatile keeps the compiler from removing a loop whose result nobody uses.
            volatile std::uint64_t spin = 0;
            while (loaded)
                spin = spin + 1;
        });
    // Sending has its own thread so that it keeps pace while the event loop below is blocked.
    std::thread sender([&] {
        std::size_t next = 0;
        for (const std::size_t end : frameEnds) {
            for (; next < end; ++next)
                unit->send(stream[next]);
            std::this_thread::sleep_for(std::chrono::microseconds(33333));
        }
    });
    // The event loop is held up again and again, as by a long repaint or a
    // file being written.
    QElapsedTimer waited;
    waited.start();
    // Each round handles events for 50 ms and then blocks for 250 ms, so deliveries pile up
    // between rounds. The time limit ends the loop if a message never comes.
    while (arrivals.size() < stream.size() && waited.elapsed() < 15000) {
        QTest::qWait(50);
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    // All threads are joined before the first assertion: a failing one returns from the test, and
    // destroying a running std::thread ends the program. The load threads stop only once the flag
    // is cleared.
    sender.join();
    loaded = false;
    for (std::thread& t : load)
        t.join();

    ASSERT_EQ(arrivals.size(), stream.size());
    for (std::size_t i = 0; i < stream.size(); ++i) {
        ASSERT_EQ(arrivals[i].bytes, stream[i]) << "message " << i;
        ASSERT_TRUE(arrivals[i].onMainThread);
    }
    EXPECT_EQ(DataLost(), 0);
    EXPECT_EQ(EventsLost(), 0);
}

TEST_F(KitOverJack, AUnitThatGoesAwayIsReportedAndConnectsAgainWhenBack) {
    listenToUnit();
    reachUnit();
    // Held from before the loss, to be compared with the removed endpoints and to connect again
    // later.
    const auto source = client->GetSource(unitSource);
    const auto destination = client->GetDestination(unitDestination);
    std::vector<std::shared_ptr<MidiEndpoint>> removed;
    QObject::connect(client.get(), &MidiClient::Removed, client.get(),
                     [&](std::shared_ptr<MidiEndpoint> e) { removed.push_back(e); });

    // Copied first, because the unit is destroyed on the next line.
    const std::string name = unit->name();
    unit.reset();
    ASSERT_TRUE(waitFor([&] { return removed.size() == 2; }));
    // Source and destination may be reported in either order, so each is searched for.
    EXPECT_NE(std::find(removed.begin(), removed.end(), source), removed.end());
    EXPECT_NE(std::find(removed.begin(), removed.end(), destination), removed.end());
    EXPECT_EQ(send({0xF8}), kMidiErrorEndpointGone);

    unit = std::make_unique<unitemu::UnitEmulator>(name);
    ASSERT_TRUE(unit->open());
    // The broken connection is made again, not taken as still open.
    input->ConnectSource(source);
    ASSERT_EQ(input->Lasterror(), 0);
    // The count is still above zero from the first link, and the wait below would succeed without
    // any new probe.
    probesArrived = 0;
    EXPECT_TRUE(hearUnit(unitemu::UnitEmulator::probe(), [&] { return probesArrived > 0; }));
    reachUnit();
}

TEST_F(KitOverJack, DroppedInputPortHearsNothingMore) {
    listenToUnit();
    unit->sendReport6(1, 0, {});
    ASSERT_TRUE(waitFor([&] { return arrivals.size() == 1; }));
    input.reset();

    // A second port on the same source shows when the next report has come.
    auto witness = std::make_shared<MidiPort>();
    client->CreateInputPort(QStringLiteral("witness"), witness);
    int witnessed = 0;
    int witnessProbes = 0;
    QObject::connect(witness.get(), &MidiPort::Read, witness.get(),
                     [&](std::shared_ptr<MidiEndpoint>, std::shared_ptr<MidiPacketList> packets) {
                         for (int i = 0; i < packets->Count(); ++i) {
                             if (packets->Item(i).DataMemory().bytes() ==
                                 unitemu::UnitEmulator::probe())
                                 ++witnessProbes;
                             else
                                 ++witnessed;
                         }
                     });
    witness->ConnectSource(client->GetSource(unitSource));
    ASSERT_EQ(witness->Lasterror(), 0);
    ASSERT_TRUE(hearUnit(unitemu::UnitEmulator::probe(), [&] { return witnessProbes > 0; }));

    unit->sendReport6(2, 0, {});
    // Shows that the second report has been delivered. Without this proof, an unchanged arrivals
    // count could just mean that the report was still on its way.
    ASSERT_TRUE(waitFor([&] { return witnessed == 1; }));
    EXPECT_EQ(arrivals.size(), 1u);
}

} // namespace
} // namespace kestrane::test
