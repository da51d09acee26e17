#pragma once

#include <vector>

#include <QCoreApplication>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "capture/Main.h"
#include "capture/MainProtocolHost.h"
#include "controls/qxkey.h"
#include "core/ByteBlock.h"
#include "core/config.h"
#include "core/qxsr.h"
#include "midi/MidiWindowProtocolHost.h"
#include "midi/midiio.h"
#include "platform/midikit/MidiBackend.h"
#include "platform/midikit/MidiDevices.h"
#include "platform/midikit/MidiLoss.h"
#include "platform/midikit/VirtualMidi.h"
#include "protocol/midisr_host.h"
#include "protocol/midisr_state.h"
#include "tests/protocol/HexBytes.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowShot.h"

namespace kestrane::test {

// The MIDI window as the protocol sees it, with every block handed to its
// send entry recorded, whether or not the output then sends it.
class RecordingMidiWindow : public MidiWindowProtocolHost {
public:
    std::vector<ByteBlock> handed;

    void outlong(ByteBlock block) override {
        handed.push_back(block);
        MidiWindowProtocolHost::outlong(std::move(block));
    }
};

// The real main window and MIDI window, wired as the start sequence wires
// them, on the in-process MIDI service. Each test builds its windows afresh.
class MainWindowFixture : public ::testing::Test {
protected:
    using VirtualMidi = midikit::VirtualMidi;

    void SetUp() override {
        backendBefore = midikit::midiBackend();
        midikit::setMidiBackend(midikit::MidiBackend::Virtual);
        VirtualMidi::reset();
        midikit::resetLostCounters();
        midisr::reset();
        qxsr::resetState();
        closeWindows();
        installHosts();
    }

    void TearDown() override {
        closeWindows();
        midisr::setMidiWindowHost(nullptr);
        midisr::setMainWindowHost(nullptr);
        midikit::setMidiBackend(backendBefore);
    }

    virtual void installHosts() {
        midisr::setMidiWindowHost(&midiWindow);
        midisr::setMainWindowHost(&mainWindow);
    }

    // The unit's two ports, which the MIDI window opens when nothing is saved;
    // the Windows-style transport opens the devices saved by name.
    void plugUnit(bool input = true, bool output = true) {
        if (input)
            unitSource = VirtualMidi::addSource(QStringLiteral("R7GPX"), QStringLiteral("Unit"));
        if (output)
            VirtualMidi::addDestination(QStringLiteral("R7GPX"), QStringLiteral("Unit"));
        config::putstring(QStringLiteral("midiin"), QStringLiteral("Unit:R7GPX"));
        config::putstring(QStringLiteral("midiout"), QStringLiteral("Unit:R7GPX"));
    }

    Main* open() {
        Main* w = Main::instance();
        deliverDeviceEvents();
        forget();
        return w;
    }

    // What the MIDI window's polling thread does, done at once: device events
    // pending now reach their handlers (a macOS-style build has none).
    static void deliverDeviceEvents() {
        if (midiio::exists())
            if (const auto devices = midiio::instance()->winmidi())
                devices->Idle();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // What went out so far no longer counts.
    void forget() {
        midiWindow.handed.clear();
        sentBefore = VirtualMidi::sent().size();
    }

    static void closeWindows() {
        Main::destroyInstance();
        midiio::destroyInstance();
    }

    // A new start on the settings file as it stands.
    Main* restart() {
        closeWindows();
        config::initconfig(QStringLiteral("vorlap2"), settingsFolder());
        return open();
    }

    // Packets from the unit, through the MIDI window's input as they arrive.
    void fromUnit(const char* hex) {
        VirtualMidi::inject(unitSource, {hexBytes(hex)});
        deliverDeviceEvents();
    }

    std::vector<std::string> handedHex() const {
        std::vector<std::string> out;
        for (const ByteBlock& b : midiWindow.handed)
            out.push_back(hexText(b));
        return out;
    }

    // What reached the unit's port since the last forget().
    std::vector<std::string> sentHex() const {
        std::vector<std::string> out;
        const auto sent = VirtualMidi::sent();
        for (std::size_t i = sentBefore; i < sent.size(); ++i)
            out.push_back(hexText(sent[i].data));
        return out;
    }

    midikit::MidiBackend backendBefore{};
    RecordingMidiWindow midiWindow;
    MainProtocolHost mainWindow;
    std::int32_t unitSource = 0;
    std::size_t sentBefore = 0;
};

// The seven configuration requests, in the order they go out.
inline const std::vector<std::string> kAllConfigRequests = {
    "F0 7E 7F 15 01 00 00 F7", "F0 7E 7F 15 01 08 00 F7", "F0 7E 7F 16 01 00 00 F7",
    "F0 7E 7F 16 01 08 00 F7", "F0 7E 7F 16 01 10 00 F7", "F0 7E 7F 1C 01 00 00 F7",
    "F0 7E 7F 1C 01 08 00 F7",
};

} // namespace kestrane::test
