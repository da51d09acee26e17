#pragma once

#include <vector>

#include <QString>

#include "controls/qxkey.h"
#include "midi/MidiWindowProtocolHost.h"
#include "midi/midiio.h"
#include "protocol/midisr_host.h"
#include "protocol/midisr_state.h"
#include "tests/integration/JackFixture.h"

namespace kestrane::test {

// The main window's side of the protocol, recorded, beside the real MIDI window.
class RecordingMainHost : public midisr::MainWindowHost {
public:
    struct Capture {
        QString camera, reader, tod;
        friend bool operator==(const Capture&, const Capture&) = default;
    };
    struct Lamps {
        bool input, output;
    };

    void addgpo(const QString& camera, const QString& reader, const QString& tod) override {
        captures.push_back({camera, reader, tod});
    }
    void updconf() override { ++updates; }
    void dispstd(int) override {}
    QString tcpozCaption() const override { return {}; }
    void setTcpozCaption(const QString&) override {}
    // The MIDI window's two lamps at each status refresh.
    void setmidiok() override {
        midiio* w = midiio::instance();
        status.push_back({w->minopen()->lit, w->moutopen()->lit});
    }

    std::vector<Capture> captures;
    int updates = 0;
    std::vector<Lamps> status;
};

// The real MIDI window beside the unit emulator, with the main window's side
// recorded; the unit's ports by the names both transports list them under.
class MidiWindowOverJack : public JackFixture {
protected:
    void SetUp() override {
        JackFixture::SetUp();
        if (!unit)
            return;
        midisr::reset();
        midisr::setMidiWindowHost(&windowHost);
        midisr::setMainWindowHost(&host);
        unitSourceName = text(unit->outputClient() + ":" + unit->outputPort());
        unitDestinationName = text(unit->inputClient() + ":" + unit->inputPort());
    }

    void TearDown() override {
        midiio::destroyInstance();
        midisr::setMidiWindowHost(nullptr);
        midisr::setMainWindowHost(nullptr);
        JackFixture::TearDown();
    }

    MidiWindowProtocolHost windowHost;
    RecordingMainHost host;
    QString unitSourceName;
    QString unitDestinationName;
};

} // namespace kestrane::test
