#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QListView>
#include <QStringListModel>
#include <QTableWidget>
#include <QTest>
#include <QTextStream>

#include <gtest/gtest.h>

#include <vector>

#include "capture/Main.h"
#include "capture/MainProtocolHost.h"
#include "controls/lbgpo.h"
#include "controls/qxkey.h"
#include "core/config.h"
#include "midi/MidiWindowProtocolHost.h"
#include "midi/midiio.h"
#include "platform/midikit/MidiBackend.h"
#include "platform/midikit/MidiDevices.h"
#include "platform/midikit/VirtualMidi.h"
#include "protocol/midisr_host.h"
#include "protocol/midisr_state.h"
#include "tests/support/TestSupport.h"

namespace kestrane::test {

// The main window and the MIDI window on the in-process MIDI service, with one
// unit source and destination that the MIDI window opens, and the protocol
// wired to both windows as the program wires it.
class CaptureFixture : public ::testing::Test {
protected:
    using VirtualMidi = midikit::VirtualMidi;

    void SetUp() override {
        midikit::setMidiBackend(midikit::MidiBackend::Virtual);
        VirtualMidi::reset();
        source = VirtualMidi::addSource(QStringLiteral("in"), QStringLiteral("Unit"));
        destination = VirtualMidi::addDestination(QStringLiteral("out"), QStringLiteral("Unit"));
        midisr::reset();
        midisr::setMidiWindowHost(&midiHost);
        midisr::setMainWindowHost(&mainHost);
        services().clock = QDateTime(QDate(2018, 3, 26), QTime(9, 5, 7));
        // The Windows-style transport opens the devices saved by name; the
        // macOS-style one takes the first port when nothing matches.
        config::putstring(QStringLiteral("midiin"), QStringLiteral("Unit:in"));
        config::putstring(QStringLiteral("midiout"), QStringLiteral("Unit:out"));
        main = Main::instance();
        midiio::instance();
        deliverDeviceEvents();
        // Until the window's own open names the cameras, the reel names a show would have.
        QTableWidget* names = main->cameraname();
        if (names->rowCount() == 0) {
            names->setRowCount(16);
            for (int i = 0; i < 16; ++i) {
                names->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
                names->setItem(i, 1, new QTableWidgetItem(QStringLiteral("Reel%1").arg(i + 1)));
            }
        }
    }

    void TearDown() override {
        Main::destroyInstance();
        midiio::destroyInstance();
        midisr::setMidiWindowHost(nullptr);
        midisr::setMainWindowHost(nullptr);
    }

    static FakeUiServices& services() { return fakeServices(); }

    // What the MIDI window's polling thread does, done at once: device events
    // pending now reach their handlers (a macOS-style build has none).
    static void deliverDeviceEvents() {
        if (const auto devices = midiio::instance()->winmidi())
            devices->Idle();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // The record tallies sent to the unit, whole messages, oldest first.
    static std::vector<ByteBlock> tallies() {
        std::vector<ByteBlock> out;
        for (const VirtualMidi::Sent& s : VirtualMidi::sent())
            if (s.data.size() > 3 && s.data.at(3) == 0x0C)
                out.push_back(s.data);
        return out;
    }

    QStringList captureLines() const {
        QStringList lines;
        for (int r = 0; r < main->capturedata()->rowCount(); ++r)
            lines << main->capturedata()->getrow(r);
        return lines;
    }

    QStringList edlLines() const {
        return static_cast<QStringListModel*>(main->edllist()->model())->stringList();
    }

    void setRecording(bool on) {
        if (main->krecord()->lit != on)
            main->krecord()->Toglit();
    }

    static void press(qxkey* key) { QTest::mouseClick(key, Qt::LeftButton); }

    static QStringList readLines(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {QStringLiteral("<no file>")};
        QStringList lines;
        QTextStream in(&file);
        while (!in.atEnd())
            lines << in.readLine();
        return lines;
    }

    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    MidiWindowProtocolHost midiHost;
    MainProtocolHost mainHost;
    std::int32_t source = 0;
    std::int32_t destination = 0;
    Main* main = nullptr;
};

} // namespace kestrane::test
