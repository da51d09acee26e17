#include "midisr_host.h"

namespace midisr {

namespace {

class NoHost final : public Host {
public:
    void insertInputLine(const QString&) override {}
    bool inputListVisible() const override { return false; }
    bool fvisible() const override { return false; }
    void outlong(kestrane::ByteBlock) override {}
    void addgpo(const QString&, const QString&, const QString&) override {}
    void updconf() override {}
    void dispstd(int) override {}
    QString tcpozCaption() const override { return {}; }
    void setTcpozCaption(const QString&) override {}
};

NoHost noHost;
Host* installed = nullptr;

} // namespace

void setHost(Host* h) {
    installed = h;
}

Host& host() {
    return installed ? *installed : noHost;
}

} // namespace midisr
