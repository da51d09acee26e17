#pragma once

#include "midisr_host.h"

namespace kestrane {

// The device protocol's view of the real windows: the MIDI window's input
// list, shown flag and send entry, and the main window's capture,
// configuration and timecode display operations.
class WindowsHost : public midisr::Host {
public:
    void insertInputLine(const QString& line) override;
    bool inputListVisible() const override;
    bool fvisible() const override;
    void outlong(ByteBlock block) override;

    void addgpo(const QString& camera, const QString& reader, const QString& tod) override;
    void updconf() override;
    void dispstd(int rate) override;
    QString tcpozCaption() const override;
    void setTcpozCaption(const QString& caption) override;
};

} // namespace kestrane
