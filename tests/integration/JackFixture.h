#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QTest>

#include <gtest/gtest.h>

#include "MidiKit.h"
#include "UnitEmulator.h"

namespace kestrane::test {

// A unit emulator on the JACK server of the test run. Without a server the
// test is skipped, so the suite also passes where no JACK runs.
class JackFixture : public ::testing::Test {
protected:
    void SetUp() override {
        midikit::setMidiBackend(midikit::MidiBackend::RtMidi);
        midikit::resetLostCounters();
        unit = std::make_unique<unitemu::UnitEmulator>();
        std::string why;
        if (!unit->open(&why)) {
            unit.reset();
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

    std::unique_ptr<unitemu::UnitEmulator> unit;
};

} // namespace kestrane::test
