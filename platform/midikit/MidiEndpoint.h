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
    friend class MidiClient;
    friend class MidiPort;
    // Found gone from the service: the send path, which leads nowhere now, is
    // dropped, so the next send opens it afresh and tells whether it is back.
    void markRemoved();

    std::shared_ptr<detail::Service> service_;
    std::unique_ptr<detail::Link> link_;
    bool removed_ = false;
};

} // namespace kestrane::midikit
