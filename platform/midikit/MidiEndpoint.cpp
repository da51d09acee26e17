/*
 * Sends messages to a destination over a link that is opened on demand and kept between sends. The
 * link is dropped when a send fails or the client finds the endpoint gone, and the next send with
 * data tries a new one, so recovery needs no separate call.
 */
#include "platform/midikit/MidiEndpoint.h"

#include "platform/midikit/MidiError.h"
#include "platform/midikit/detail/Service.h"

namespace kestrane::midikit {

MidiEndpoint::MidiEndpoint(std::shared_ptr<detail::Service> service, detail::ObjectDesc desc)
    : service_(std::move(service)) {
    desc_ = std::move(desc);
}

MidiEndpoint::~MidiEndpoint() = default;

bool MidiEndpoint::isSource() const {
    return desc_.kind == detail::ObjectKind::Source;
}
bool MidiEndpoint::isDestination() const {
    return desc_.kind == detail::ObjectKind::Destination;
}

void MidiEndpoint::markRemoved() {
    removed_ = true;
    link_.reset();
}

int MidiEndpoint::send(const ByteBlock& data, int length) {
    if (!isDestination() || !service_)
        return kMidiErrorInvalidObject;
    if (length < 0 || length > data.size())
        return kMidiErrorInvalidLength;
    // An empty message succeeds before any link is opened, so this result does not show that the
    // destination is there.
    if (length == 0)
        return kMidiNoError;
    if (!link_) {
        if (const int code = service_->openLink(desc_, link_); code != kMidiNoError) {
            link_.reset();
            return code;
        }
        // An opened path shows that the destination is back, so MidiClient may announce its
        // removal anew.
        removed_ = false;
    }
    const int code = link_->send(data.data(), static_cast<std::size_t>(length));
    // A failed path is opened afresh next time: the destination may be back.
    if (code != kMidiNoError)
        link_.reset();
    return code;
}

} // namespace kestrane::midikit
