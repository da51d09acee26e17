#pragma once

#include <memory>

#include "core/ByteBlock.h"
#include "platform/midikit/MidiDevice.h"

namespace kestrane::midikit {

namespace detail {
class Link;
}

// One MIDI output device. SendData sends a whole message, whatever its first
// byte; it returns once the service has the bytes.
class MidiOutputDevice : public MidiDevice {
    Q_OBJECT
public:
    MidiOutputDevice();
    ~MidiOutputDevice() override;

    void Open(int DeviceID);
    void SendData(const ByteBlock& data);
    void Close();

signals:
    // The services have no playback positions to report; no output of this
    // kit raises it.
    void DevicePositionCallback();

private:
    std::shared_ptr<detail::Service> service_;
    std::unique_ptr<detail::Link> link_;
};

} // namespace kestrane::midikit
