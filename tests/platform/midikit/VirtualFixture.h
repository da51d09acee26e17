#pragma once

#include <memory>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/midikit/MidiKit.h"
#include "platform/midikit/VirtualMidi.h"

// A client on a freshly scripted virtual service.
class VirtualFixture : public ::testing::Test {
protected:
    using MidiClient = kestrane::midikit::MidiClient;
    using MidiEndpoint = kestrane::midikit::MidiEndpoint;
    using MidiPacketList = kestrane::midikit::MidiPacketList;
    using MidiPort = kestrane::midikit::MidiPort;
    using VirtualMidi = kestrane::midikit::VirtualMidi;

    struct Delivery {
        std::shared_ptr<MidiEndpoint> source;
        std::vector<kestrane::ByteBlock> packets;
        bool onMainThread;
    };

    void SetUp() override {
        kestrane::midikit::setMidiBackend(kestrane::midikit::MidiBackend::Virtual);
        VirtualMidi::reset();
        kestrane::midikit::resetLostCounters();
    }

    void TearDown() override { VirtualMidi::reset(); }

    std::shared_ptr<MidiClient> initClient() {
        auto client = std::make_shared<MidiClient>();
        client->Init(QStringLiteral("CoreMIDI"));
        return client;
    }

    // An input port that records every Read.
    std::shared_ptr<MidiPort> recordingInput(MidiClient& client,
                                             std::vector<Delivery>& deliveries) {
        auto port = std::make_shared<MidiPort>();
        client.CreateInputPort(QStringLiteral("inport"), port);
        QObject::connect(port.get(), &MidiPort::Read, port.get(),
                         [&deliveries](std::shared_ptr<MidiEndpoint> source,
                                       std::shared_ptr<MidiPacketList> packets) {
                             Delivery d{source, {}, std::this_thread::get_id() == mainThread()};
                             for (int i = 0; i < packets->Count(); ++i)
                                 d.packets.push_back(packets->Item(i).DataMemory());
                             deliveries.push_back(d);
                         });
        return port;
    }

    static std::thread::id mainThread() {
        static const std::thread::id id = std::this_thread::get_id();
        return id;
    }

    // Runs the event loop until `done` or a generous limit.
    template <typename F> static bool waitFor(F done) { return QTest::qWaitFor(done, 5000); }

    static void settle() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};
