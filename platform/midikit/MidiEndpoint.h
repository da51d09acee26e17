#pragma once

#include <memory>

#include "platform/midikit/MidiObject.h"

namespace kestrane::midikit {

namespace detail {
class Link;
}

// A source or a destination of the MIDI service. A destination opens its
// send path on the first send and closes it when the last reference goes.
class MidiEndpoint : public MidiObject {
public:
    MidiEndpoint(std::shared_ptr<detail::Service> service, detail::ObjectDesc desc);
    ~MidiEndpoint() override;

    bool isSource() const;
    bool isDestination() const;

    // Sends one whole message; the result code. Used by SysexSendRequest.
    int send(const ByteBlock& data, int length);

private:
    std::shared_ptr<detail::Service> service_;
    std::unique_ptr<detail::Link> link_;
};

} // namespace kestrane::midikit
