#pragma once

#include <vector>

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "EventList.h"
#include "MidiBackend.h"
#include "MidiLoss.h"
#include "TestSupport.h"
#include "VirtualMidi.h"
#include "midiio.h"
#include "midisr_host.h"
#include "midisr_state.h"
#include "qxkey.h"

namespace kestrane::test {

// The protocol's host with the real MIDI window behind it and nothing behind
// the main window's side.
class WindowOnlyHost : public midisr::Host {
public:
    void insertInputLine(const QString& line) override {
        midiio::instance()->insertInputLine(line);
    }
    bool inputListVisible() const override { return midiio::instance()->inputListVisible(); }
    bool fvisible() const override { return midiio::instance()->fvisible(); }
    void outlong(ByteBlock block) override { midiio::instance()->outlong(std::move(block)); }
    void addgpo(const QString&, const QString&, const QString&) override {}
    void updconf() override {}
    void dispstd(int) override {}
    QString tcpozCaption() const override { return {}; }
    void setTcpozCaption(const QString&) override {}
};

// One MIDI window per test on the in-process MIDI service, with the main
// window's status operation recorded as the lamps it saw.
class MidiWindowFixture : public ::testing::Test {
protected:
    using VirtualMidi = midikit::VirtualMidi;

    struct Lamps {
        bool input;
        bool output;
        friend bool operator==(const Lamps&, const Lamps&) = default;
    };

    void SetUp() override {
        midikit::setMidiBackend(midikit::MidiBackend::Virtual);
        VirtualMidi::reset();
        midikit::resetLostCounters();
        midisr::reset();
        midisr::setHost(&host);
        midiio::setMidiStatusOperation([this] {
            midiio* w = midiio::instance();
            status.push_back({w->minopen()->lit, w->moutopen()->lit});
        });
    }

    void TearDown() override {
        midiio::destroyInstance();
        midiio::setMidiStatusOperation({});
        midisr::setHost(nullptr);
    }

    midiio* window() { return midiio::instance(); }
    QStringList& messages() { return fakeServices().messages; }

    static void press(qxkey* key) { QTest::mouseClick(key, Qt::LeftButton); }

    static QStringList rows(const EventList* list) {
        QStringList out;
        for (int i = 0; i < list->rowCount(); ++i)
            out << list->line(i);
        return out;
    }

    // Lets the kit's queued deliveries reach the GUI thread.
    static void deliver() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    WindowOnlyHost host;
    std::vector<Lamps> status;
};

} // namespace kestrane::test
