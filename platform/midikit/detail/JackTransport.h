#pragma once

#include <memory>

#include <QString>

#include "platform/midikit/detail/Service.h"

namespace kestrane::midikit::detail {

// JACK connections made with libjack itself. Each feed and link is a JACK
// client of its own whose port is registered before the client runs and
// which is stopped before it is closed: libjack's own threads walk a client's
// port list while ports are added or removed on a running client, which
// crashes now and then.

// Connects `source` (a full JACK port name) to a new input port that pushes
// what arrives into `inbox`.
int openJackFeed(const QString& client, const QString& source, const QString& portName,
                 const std::shared_ptr<Inbox>& inbox, int feed, std::unique_ptr<Feed>& out);

// Connects a new output port to `destination` (a full JACK port name).
int openJackLink(const QString& client, const QString& destination, const QString& portName,
                 std::unique_ptr<Link>& out);

} // namespace kestrane::midikit::detail
