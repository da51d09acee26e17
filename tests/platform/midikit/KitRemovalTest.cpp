#include <thread>

#include "tests/platform/midikit/VirtualFixture.h"

using kestrane::ByteBlock;
using namespace kestrane::midikit;

namespace {

// An endpoint whose device or program goes away while the program holds it.
class Removal : public VirtualFixture {
protected:
    void SetUp() override {
        VirtualFixture::SetUp();
        mainThread();
        sourceA = VirtualMidi::addSource(QStringLiteral("a"), QStringLiteral("unit"));
        sourceB = VirtualMidi::addSource(QStringLiteral("b"), QStringLiteral("unit"));
        destination = VirtualMidi::addDestination(QStringLiteral("d"), QStringLiteral("unit"));
        client = initClient();
        ASSERT_EQ(client->NumberOfSources(), 2);
        ASSERT_EQ(client->NumberOfDestinations(), 1);
        QObject::connect(client.get(), &MidiClient::Removed, client.get(),
                         [this](std::shared_ptr<MidiEndpoint> e) {
                             removed.push_back({e, std::this_thread::get_id() == mainThread()});
                         });
    }

    struct Report {
        std::shared_ptr<MidiEndpoint> endpoint;
        bool onMainThread;
    };

    std::int32_t sourceA = 0;
    std::int32_t sourceB = 0;
    std::int32_t destination = 0;
    std::shared_ptr<MidiClient> client;
    std::vector<Report> removed;
};

TEST_F(Removal, HeldEndpointsThatGoAreReportedOnceOnTheClientsThread) {
    const auto a = client->GetSource(0);
    const auto b = client->GetSource(1);
    const auto d = client->GetDestination(0);
    // Removed from another thread, as a service's own thread tells it.
    std::thread([&] { VirtualMidi::removeEndpoint(sourceA); }).join();
    EXPECT_TRUE(removed.empty());
    ASSERT_TRUE(waitFor([&] { return !removed.empty(); }));
    VirtualMidi::removeEndpoint(destination);
    ASSERT_TRUE(waitFor([&] { return removed.size() == 2; }));
    // Another change tells nothing new about the ones already reported.
    VirtualMidi::removeEndpoint(12345);
    settle();
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(removed[0].endpoint, a);
    EXPECT_EQ(removed[1].endpoint, d);
    EXPECT_TRUE(removed[0].onMainThread);
    EXPECT_TRUE(removed[1].onMainThread);
}

TEST_F(Removal, AHandlerMayDropTheClient) {
    const auto a = client->GetSource(0);
    const auto b = client->GetSource(1);
    int calls = 0;
    QObject::connect(client.get(), &MidiClient::Removed, client.get(),
                     [&](std::shared_ptr<MidiEndpoint>) {
                         ++calls;
                         client.reset();
                     });
    VirtualMidi::removeEndpoint(sourceA);
    VirtualMidi::removeEndpoint(sourceB);
    ASSERT_TRUE(waitFor([&] { return client == nullptr; }));
    settle();
    EXPECT_EQ(calls, 1);
}

TEST_F(Removal, AConnectionBrokenByItsSourceIsMadeAgainNotTakenAsOpen) {
    std::vector<VirtualFixture::Delivery> deliveries;
    auto port = recordingInput(*client, deliveries);
    port->ConnectSource(client->GetSource(0));
    ASSERT_EQ(port->Lasterror(), 0);
    VirtualMidi::removeEndpoint(sourceA);
    // Connecting it again tries for real and says the source is gone.
    port->ConnectSource(client->GetSource(0));
    EXPECT_EQ(port->Lasterror(), kMidiErrorEndpointGone);
    // The other sources of the port keep their feed numbers.
    port->ConnectSource(client->GetSource(1));
    ASSERT_EQ(port->Lasterror(), 0);
    VirtualMidi::inject(sourceB, {ByteBlock{0xF8}});
    ASSERT_TRUE(waitFor([&] { return !deliveries.empty(); }));
    EXPECT_EQ(deliveries[0].source->UniqueID(), sourceB);
}

} // namespace
