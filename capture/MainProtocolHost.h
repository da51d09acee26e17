#pragma once

#include "protocol/midisr_host.h"

namespace kestrane {

// The main window as the device protocol and the MIDI window see it:
// captures, the configuration page, the timecode display and the MIDI status,
// each reached through the window's accessor.
class MainProtocolHost : public midisr::MainWindowHost {
public:
    void addgpo(const QString& camera, const QString& reader, const QString& tod) override;
    void updconf() override;
    void dispstd(int rate) override;
    QString tcpozCaption() const override;
    void setTcpozCaption(const QString& caption) override;
    void setmidiok() override;
};

} // namespace kestrane
