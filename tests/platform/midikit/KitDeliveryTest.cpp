/*
 * Checks how packets injected at a virtual source reach the Read signal of an input port. The
 * fixture creates two sources, a client and a port whose deliveries are recorded; a test then
 * connects sources and injects packets. Injecting only queues them: the handler runs later from
 * the event loop on the port's thread, so tests call waitFor or settle before they look. Several
 * tests drop the client or the port, or make the handler fail, to pin down what happens to packets
 * that are still waiting.
 */
#include <atomic>
#include <thread>

#include "core/ErrorGuard.h"
#include "core/OutOfBounds.h"
#include "tests/platform/midikit/VirtualFixture.h"

using kestrane::ByteBlock;
using namespace kestrane::midikit;

namespace {

class Delivery : public VirtualFixture {
protected:
    void SetUp() override {
        VirtualFixture::SetUp();
        mainThread();
        sourceA = VirtualMidi::addSource(QStringLiteral("a"), QStringLiteral("unit"));
        sourceB = VirtualMidi::addSource(QStringLiteral("b"), QStringLiteral("unit"));
        client = initClient();
        // The count has to come before any GetSource, which looks only among counted endpoints.
        // Index 0 is then sourceA and index 1 sourceB, in the order they were added.
        ASSERT_EQ(client->NumberOfSources(), 2);
        port = recordingInput(*client, deliveries);
    }

    std::int32_t sourceA = 0;
    std::int32_t sourceB = 0;
    std::shared_ptr<MidiClient> client;
    std::shared_ptr<MidiPort> port;
    // Qualified because the plain name Delivery means this fixture here, not the record type of
    // its base class.
    std::vector<VirtualFixture::Delivery> deliveries;
};

TEST_F(Delivery, PacketsArriveLaterOnTheEventLoopInOrderAsOneList) {
    port->ConnectSource(client->GetSource(0));
    ASSERT_EQ(port->Lasterror(), 0);
    const std::vector<ByteBlock> packets = {
        {0xF8}, {0xF0, 0x7E, 0x7F, 0x2F, 0x00, 0xF7}, {0x80, 1, 2}};
    VirtualMidi::inject(sourceA, packets);
    // Never from inside the sender's call: the program's handler must not run there.
    EXPECT_TRUE(deliveries.empty());
    ASSERT_TRUE(waitFor([&] { return !deliveries.empty(); }));
    // Gives a wrongly split second list the chance to arrive before the size is checked.
    settle();
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].packets, packets);
    EXPECT_EQ(deliveries[0].source->UniqueID(), sourceA);
    EXPECT_TRUE(deliveries[0].onMainThread);
}

TEST_F(Delivery, PacketsFromAnotherThreadReachTheHandlerOnThePortsThread) {
    port->ConnectSource(client->GetSource(0));
    constexpr int kMessages = 2000;
    std::thread sender([&] {
        for (int i = 0; i < kMessages; ++i)
            VirtualMidi::inject(sourceA, {ByteBlock{0x90, static_cast<std::uint8_t>(i & 0x7F), 1}});
    });
    // Counts packets, not lists, because the number of packets that share a list depends on
    // timing.
    auto count = [&] {
        std::size_t n = 0;
        for (const auto& d : deliveries)
            n += d.packets.size();
        return n;
    };
    const bool all = waitFor([&] { return count() == kMessages; });
    // Must come before the assertion: a failed ASSERT leaves the function, and destroying a thread
    // that has not been joined ends the program.
    sender.join();
    ASSERT_TRUE(all);
    // Runs on across list boundaries, so a packet lost or swapped between two lists shows up too.
    // The value wraps as in the sender: packet 127 carries 127, packet 128 carries 0.
    int expected = 0;
    for (const auto& d : deliveries) {
        EXPECT_TRUE(d.onMainThread);
        for (const ByteBlock& p : d.packets)
            EXPECT_EQ(p.at(1), expected++ & 0x7F);
    }
    EXPECT_EQ(EventsLost(), 0);
    EXPECT_EQ(DataLost(), 0);
}

TEST_F(Delivery, EachSourceGetsItsOwnListAndOnlyConnectedSourcesArrive) {
    port->ConnectSource(client->GetSource(0));
    port->ConnectSource(client->GetSource(0)); // a second connect adds nothing
    EXPECT_EQ(VirtualMidi::connectionCount(sourceA), 1);
    VirtualMidi::inject(sourceB, {ByteBlock{0xFA}});
    settle();
    EXPECT_TRUE(deliveries.empty());

    port->ConnectSource(client->GetSource(1));
    // The two packets from sourceA are not merged, because one from sourceB lies between them;
    // that would lose the order. Three lists result.
    VirtualMidi::inject(sourceA, {ByteBlock{0xF8}});
    VirtualMidi::inject(sourceB, {ByteBlock{0xFA}});
    VirtualMidi::inject(sourceA, {ByteBlock{0xFC}});
    ASSERT_TRUE(waitFor([&] { return deliveries.size() == 3; }));
    const std::int32_t order[] = {sourceA, sourceB, sourceA};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(deliveries[static_cast<std::size_t>(i)].source->UniqueID(), order[i]);
}

// A destination, a null endpoint and an output port are all refused with the same code. A real
// source that has since vanished gets a code of its own.
TEST_F(Delivery, ConnectingWhatIsNotASourceFails) {
    VirtualMidi::addDestination(QStringLiteral("d"), QStringLiteral("m"));
    client->NumberOfDestinations();
    port->ConnectSource(client->GetDestination(0));
    EXPECT_EQ(port->Lasterror(), kMidiErrorInvalidObject);
    port->ConnectSource(nullptr);
    EXPECT_EQ(port->Lasterror(), kMidiErrorInvalidObject);
    auto output = std::make_shared<MidiPort>();
    client->CreateOutputPort(QStringLiteral("outport"), output);
    output->ConnectSource(client->GetSource(0));
    EXPECT_EQ(output->Lasterror(), kMidiErrorInvalidObject);
    // A source the service no longer has.
    auto gone = client->GetSource(1);
    // The endpoint object was fetched earlier and remains valid as an object, although the service
    // no longer knows the source.
    VirtualMidi::removeEndpoint(sourceB);
    port->ConnectSource(gone);
    EXPECT_EQ(port->Lasterror(), kMidiErrorEndpointGone);
}

TEST_F(Delivery, DroppedPortRaisesNothingMoreAndDisconnects) {
    port->ConnectSource(client->GetSource(0));
    VirtualMidi::inject(sourceA, {ByteBlock{0xF8}});
    port.reset();
    // The connection ends as soon as the port is destroyed, without waiting for the event loop.
    // The packet queued before that must not be raised either.
    EXPECT_EQ(VirtualMidi::connectionCount(sourceA), 0);
    settle();
    EXPECT_TRUE(deliveries.empty());
}

TEST_F(Delivery, PortOutlivesItsClient) {
    // A refresh drops the client before it replaces the ports.
    port->ConnectSource(client->GetSource(0));
    client.reset();
    // Injected after the client has gone, so the connection cannot depend on the client object
    // being alive.
    VirtualMidi::inject(sourceA, {ByteBlock{0xF8}});
    EXPECT_TRUE(waitFor([&] { return deliveries.size() == 1; }));
}

TEST_F(Delivery, HandlerThatDropsThePortEndsTheDeliveryQuietly) {
    port->ConnectSource(client->GetSource(0));
    port->ConnectSource(client->GetSource(1));
    int calls = 0;
    // The handler drops the test's reference to the port while that port is raising Read, and the
    // list from sourceB is still waiting. A count of 1 shows that the second list is not raised.
    QObject::connect(port.get(), &MidiPort::Read, port.get(),
                     [&](std::shared_ptr<MidiEndpoint>, std::shared_ptr<MidiPacketList>) {
                         ++calls;
                         port.reset();
                     });
    VirtualMidi::inject(sourceA, {ByteBlock{0xF8}});
    VirtualMidi::inject(sourceB, {ByteBlock{0xF8}});
    settle();
    EXPECT_EQ(calls, 1);
}

TEST_F(Delivery, ErrorInOneHandlerEndsOnlyItsOwnList) {
    QStringList shown;
    kestrane::setOutOfBoundsReporter([&](const QString& text) { shown << text; });
    port->ConnectSource(client->GetSource(0));
    port->ConnectSource(client->GetSource(1));
    QObject::connect(port.get(), &MidiPort::Read, port.get(),
                     [](std::shared_ptr<MidiEndpoint>, std::shared_ptr<MidiPacketList> packets) {
                         // Items are counted from zero: each list holds one packet, so this asks
                         // for index 1.
                         packets->Item(packets->Count()); // one past the end
                     });
    VirtualMidi::inject(sourceA, {ByteBlock{0xF8}});
    VirtualMidi::inject(sourceB, {ByteBlock{0xFA}});
    settle();
    // The reporter refers to the local list shown, so it must be removed before the test returns.
    kestrane::setOutOfBoundsReporter(nullptr);
    // The recording handler ran before the failing one, for both lists.
    EXPECT_EQ(deliveries.size(), 2u);
    // Two reports, one for each list: the error on the first did not keep the second from being
    // delivered.
    EXPECT_EQ(shown, QStringList(2, kestrane::kOutOfBoundsMessage));
}

} // namespace
