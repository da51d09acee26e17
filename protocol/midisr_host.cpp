/*
 * Hands the protocol, at each call of midiWindow or mainWindow, the host installed last or a
 * do-nothing object when none is installed. The pointers do not own their hosts, so a host must be
 * removed with nullptr before it is destroyed; otherwise the next message would reach a dead
 * object.
 */
#include "protocol/midisr_host.h"

namespace midisr {

namespace {

class NoMidiWindow final : public MidiWindowHost {
public:
    void insertInputLine(const QString&) override {}
    bool inputListVisible() const override { return false; }
    // False also keeps parsesysx from building a log line that nobody would show.
    bool fvisible() const override { return false; }
    void outlong(kestrane::ByteBlock) override {}
};

class NoMainWindow final : public MainWindowHost {
public:
    void addgpo(const QString&, const QString&, const QString&) override {}
    void updconf() override {}
    void dispstd(int) override {}
    QString tcpozCaption() const override { return {}; }
    void setTcpozCaption(const QString&) override {}
    void setmidiok() override {}
};

NoMidiWindow noMidiWindow;
NoMainWindow noMainWindow;
MidiWindowHost* installedMidiWindow = nullptr;
MainWindowHost* installedMainWindow = nullptr;

} // namespace

void setMidiWindowHost(MidiWindowHost* h) {
    installedMidiWindow = h;
}

void setMainWindowHost(MainWindowHost* h) {
    installedMainWindow = h;
}

// The reference is to the host of this moment; a later install does not change one already held.
MidiWindowHost& midiWindow() {
    return installedMidiWindow ? *installedMidiWindow : noMidiWindow;
}

MainWindowHost& mainWindow() {
    return installedMainWindow ? *installedMainWindow : noMainWindow;
}

} // namespace midisr
