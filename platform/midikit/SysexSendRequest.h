#pragma once

#include <memory>

#include "core/ByteBlock.h"
#include "platform/midikit/MidiEndpoint.h"

namespace kestrane::midikit {

// One long message to one destination: set Data, Destination and Length,
// then Send(). Send returns once the service has the bytes; the request need
// not be kept.
class SysexSendRequest {
public:
    ByteBlock Data;
    std::shared_ptr<MidiEndpoint> Destination;
    // How many bytes of Data from the start are sent.
    int Length = 0;

    void Send();
    int Lasterror() const { return lasterror_; }

private:
    int lasterror_ = 0;
};

} // namespace kestrane::midikit
