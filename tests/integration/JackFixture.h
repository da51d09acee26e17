#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QTest>

#include <gtest/gtest.h>

#include "platform/midikit/MidiKit.h"
#include "tools/unit-emulator/UnitEmulator.h"

namespace kestrane::test {

// A unit emulator on the JACK server of the test run. Without a server the
// test is skipped, so the tests can be run by hand where no JACK runs; beside
// the test server of scripts/with-jack a missing server is a failure.
class JackFixture : public ::testing::Test {
protected:
    void SetUp() override {
        midikit::setMidiBackend(midikit::MidiBackend::RtMidi);
        midikit::resetLostCounters();
        unit = std::make_unique<unitemu::UnitEmulator>();
        std::string why;
        if (!unit->open(&why)) {
            unit.reset();
            if (qEnvironmentVariableIsSet("KESTRANE_JACK_REQUIRED"))
                FAIL() << "the test server does not answer (" << why << ")";
            GTEST_SKIP() << "no JACK server answers (" << why << ")";
        }
    }

    void TearDown() override { unit.reset(); }

    static QString text(const std::string& s) { return QString::fromStdString(s); }

    // The index of the endpoint with this model and name in a list got from
    // `get`, or -1.
    template <typename Get>
    static int find(int count, Get get, const QString& model, const QString& name) {
        for (int i = 0; i < count; ++i) {
            std::shared_ptr<midikit::MidiEndpoint> e = get(i);
            if (e && e->StringProperty(midikit::kMIDIPropertyModel) == model &&
                e->StringProperty(midikit::kMIDIPropertyName) == name)
                return i;
        }
        return -1;
    }

    template <typename F> static bool waitFor(F done) { return QTest::qWaitFor(done, 5000); }

    static std::vector<std::uint8_t> bytes(const ByteBlock& b) { return b.bytes(); }

    // A JACK connection takes effect some periods after it is made, later on
    // a busy machine, and what is sent before that is lost. These repeat a
    // message that the other side ignores until one gets through, so a test
    // starts on a working link instead of a guessed delay.
    template <typename Send> bool reachUnit(Send send) {
        for (int attempt = 0; attempt < 50; ++attempt) {
            send(unitemu::UnitEmulator::probe());
            if (unit->waitForProbe(std::chrono::milliseconds(100)))
                return true;
        }
        return false;
    }

    // `heard` tells whether one of the unit's probes has arrived.
    template <typename Heard> bool hearUnit(const unitemu::Bytes& probe, Heard heard) {
        for (int attempt = 0; attempt < 50; ++attempt) {
            unit->send(probe);
            if (QTest::qWaitFor(heard, 100))
                return true;
        }
        return false;
    }

    std::unique_ptr<unitemu::UnitEmulator> unit;
};

} // namespace kestrane::test
