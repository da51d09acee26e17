#pragma once

// The windows as the fuzz targets see them: every call is counted, nothing is
// kept but the last message sent, so an input costs no allocation per call.
// The tests use the recording FakeProtocolHost instead.

#include <QString>

#include "core/ByteBlock.h"
#include "protocol/midisr_host.h"
#include "protocol/midisr_state.h"

namespace kestrane::fuzz {

class CountingHost final : public midisr::MidiWindowHost, public midisr::MainWindowHost {
public:
    CountingHost() {
        midisr::reset();
        midisr::setMidiWindowHost(this);
        midisr::setMainWindowHost(this);
    }
    ~CountingHost() override {
        midisr::setMidiWindowHost(nullptr);
        midisr::setMainWindowHost(nullptr);
    }
    CountingHost(const CountingHost&) = delete;
    CountingHost& operator=(const CountingHost&) = delete;

    bool listVisible = true;
    bool shown = false;
    QString tcpoz = QStringLiteral("00:00:00:00");

    int lines = 0;
    int sent = 0;
    int gpo = 0;
    kestrane::ByteBlock lastSent;

    void insertInputLine(const QString&) override { ++lines; }
    bool inputListVisible() const override { return listVisible; }
    bool fvisible() const override { return shown; }
    void outlong(kestrane::ByteBlock block) override {
        ++sent;
        lastSent = std::move(block);
    }
    void addgpo(const QString&, const QString&, const QString&) override { ++gpo; }
    void updconf() override {}
    void dispstd(int) override {}
    void setmidiok() override {}
    QString tcpozCaption() const override { return tcpoz; }
    void setTcpozCaption(const QString& caption) override { tcpoz = caption; }
};

} // namespace kestrane::fuzz
