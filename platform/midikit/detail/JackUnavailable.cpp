#include "platform/midikit/MidiError.h"
#include "platform/midikit/detail/JackTransport.h"

namespace kestrane::midikit::detail {

// A build without JACK lists no JACK ports, so these are reached only by a
// name that no longer exists; answer as for a port that has gone.

int openJackFeed(const QString&, const QString&, const QString&, const std::shared_ptr<Inbox>&, int,
                 std::unique_ptr<Feed>&) {
    return kMidiErrorEndpointGone;
}

int openJackLink(const QString&, const QString&, const QString&, std::unique_ptr<Link>&) {
    return kMidiErrorEndpointGone;
}

} // namespace kestrane::midikit::detail
