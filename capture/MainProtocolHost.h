#pragma once

#include "protocol/midisr_host.h"

namespace kestrane {

// The device protocol's view of the main window: captures, the configuration
// page and the timecode display, each reached through the window's accessor.
class MainProtocolHost : public midisr::MainWindowHost {
public:
    void addgpo(const QString& camera, const QString& reader, const QString& tod) override;
    void updconf() override;
    void dispstd(int rate) override;
    QString tcpozCaption() const override;
    void setTcpozCaption(const QString& caption) override;
};

} // namespace kestrane
