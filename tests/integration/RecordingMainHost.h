#pragma once

#include <vector>

#include <QString>

#include "controls/qxkey.h"
#include "midi/midiio.h"
#include "protocol/midisr_host.h"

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

} // namespace kestrane::test
