#pragma once

#include <vector>

#include <QComboBox>
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/qxkey.h"
#include "core/config.h"
#include "midi/EventList.h"
#include "midi/MidiWindowProtocolHost.h"
#include "midi/midiio.h"
#include "platform/midikit/MidiBackend.h"
#include "platform/midikit/MidiDevices.h"
#include "platform/midikit/MidiLoss.h"
#include "platform/midikit/VirtualMidi.h"
#include "protocol/midisr_host.h"
#include "protocol/midisr_state.h"
#include "tests/support/TestSupport.h"

namespace kestrane::test {

struct Lamps {
    bool input;
    bool output;
    friend bool operator==(const Lamps&, const Lamps&) = default;
};

// The main window as the MIDI window sees it: each status refresh is recorded
// as the two lamps it saw.
class StatusRecorder : public midisr::MainWindowHost {
public:
    std::vector<Lamps> status;

    void setmidiok() override {
        midiio* w = midiio::instance();
        status.push_back({w->minopen()->lit, w->moutopen()->lit});
    }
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

    void SetUp() override {
        midikit::setMidiBackend(midikit::MidiBackend::Virtual);
        VirtualMidi::reset();
        midikit::resetLostCounters();
        midisr::reset();
        midisr::setMidiWindowHost(&host);
        midisr::setMainWindowHost(&mainWindow);
    }

    void TearDown() override {
        midiio::destroyInstance();
        midisr::setMainWindowHost(nullptr);
        midisr::setMidiWindowHost(nullptr);
    }

    midiio* window() { return midiio::instance(); }

    // The window with the ports "Unit:in" and "Unit:out" saved, so that
    // either transport opens them (when listed) as the window opens.
    midiio* windowOnUnitPorts() {
        for (const char* key : {"minport", "midiin"})
            config::putstring(QString::fromUtf8(key), QStringLiteral("Unit:in"));
        for (const char* key : {"moutport", "midiout"})
            config::putstring(QString::fromUtf8(key), QStringLiteral("Unit:out"));
        midiio* w = window();
        deliverDevices();
        return w;
    }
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

    // What the polling thread does, done at once: the device events pending
    // now reach their handlers.
    static void deliverDevices() {
        if (const auto devices = midiio::instance()->winmidi())
            devices->Idle();
        deliver();
    }

    // Chooses an entry and presses the dark open key, then lets the device events in.
    static void openChosen(qxkey* key, QComboBox* combo, int entry) {
        combo->setCurrentIndex(entry);
        press(key);
        deliverDevices();
    }

    MidiWindowProtocolHost host;
    StatusRecorder mainWindow;
    std::vector<Lamps>& status = mainWindow.status;
};

} // namespace kestrane::test
