#pragma once

#include <memory>
#include <vector>

#include <QObject>

#include "platform/midikit/MidiEndpoint.h"
#include "platform/midikit/MidiObject.h"
#include "platform/midikit/MidiPacket.h"

namespace kestrane::midikit {

namespace detail {
class Feed;
class Inbox;
} // namespace detail

// An output or input port of a client. An input port raises Read on the
// thread that created it (the GUI thread) for the packets of its sources;
// dropping the port disconnects its sources and no further Read is raised.
class MidiPort : public QObject, public MidiObject {
    Q_OBJECT
public:
    MidiPort();
    ~MidiPort() override;

    // Adds a source to this input port; the result is in Lasterror().
    // Connecting a source that is already connected changes nothing; one
    // whose connection broke (its program went away) is connected again.
    void ConnectSource(const std::shared_ptr<MidiEndpoint>& source);

    std::intptr_t Handle() const override;

signals:
    // Everything that arrived from one source since the last Read.
    void Read(std::shared_ptr<kestrane::midikit::MidiEndpoint> source,
              std::shared_ptr<kestrane::midikit::MidiPacketList> packets);

private:
    friend class MidiClient;
    struct Connection {
        std::shared_ptr<MidiEndpoint> source;
        std::unique_ptr<detail::Feed> feed; // none after a failed reconnect
    };

    void bind(std::shared_ptr<detail::Service> service, detail::ObjectDesc desc, bool input);
    void deliverPending();

    std::shared_ptr<detail::Service> service_;
    bool input_ = false;
    std::shared_ptr<detail::Inbox> inbox_;
    std::vector<Connection> connections_;
};

} // namespace kestrane::midikit
