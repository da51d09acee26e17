#include "platform/midikit/MidiPort.h"

#include <algorithm>
#include <iterator>

#include <QMetaObject>
#include <QPointer>

#include "core/ErrorGuard.h"
#include "platform/midikit/MidiError.h"
#include "platform/midikit/detail/Inbox.h"
#include "platform/midikit/detail/Service.h"

namespace kestrane::midikit {

MidiPort::MidiPort() = default;

MidiPort::~MidiPort() {
    if (inbox_)
        inbox_->detach();
    // Closing the feeds stops the service's threads from pushing; what they
    // pushed meanwhile is dropped with the inbox.
    connections_.clear();
}

std::intptr_t MidiPort::Handle() const {
    return service_ ? desc_.id : 0;
}

void MidiPort::bind(std::shared_ptr<detail::Service> service, detail::ObjectDesc desc, bool input) {
    if (inbox_)
        inbox_->detach();
    connections_.clear();
    service_ = std::move(service);
    desc_ = std::move(desc);
    input_ = input;
    inbox_.reset();
    if (input_) {
        inbox_ = std::make_shared<detail::Inbox>([this] {
            QMetaObject::invokeMethod(
                this, [this] { deliverPending(); }, Qt::QueuedConnection);
        });
    }
}

void MidiPort::ConnectSource(const std::shared_ptr<MidiEndpoint>& source) {
    if (!service_ || !input_ || !source || !source->isSource()) {
        setLasterror(kMidiErrorInvalidObject);
        return;
    }
    // A connection that broke at the source's end is made again in its place,
    // under the same feed number.
    auto same = std::find_if(connections_.begin(), connections_.end(), [&](const Connection& c) {
        return c.source->UniqueID() == source->UniqueID();
    });
    if (same != connections_.end()) {
        if (same->feed && same->feed->connected()) {
            setLasterror(kMidiNoError);
            return;
        }
        same->feed.reset();
    }
    std::unique_ptr<detail::Feed> feed;
    const int feedIndex =
        static_cast<int>(same == connections_.end() ? connections_.size()
                                                    : std::distance(connections_.begin(), same));
    const int code =
        service_->connect(source->desc_, desc_.name.value_or(QString()), inbox_, feedIndex, feed);
    if (code == kMidiNoError) {
        source->removed_ = false;
        if (same == connections_.end())
            connections_.push_back({source, std::move(feed)});
        else
            same->feed = std::move(feed);
    }
    setLasterror(code);
}

void MidiPort::deliverPending() {
    if (!inbox_)
        return;
    std::deque<detail::Inbox::Message> pending = inbox_->takeAll();
    QPointer<MidiPort> self(this);
    auto it = pending.begin();
    while (it != pending.end()) {
        const int feed = it->feed;
        auto list = std::make_shared<MidiPacketList>();
        for (; it != pending.end() && it->feed == feed; ++it)
            list->append(MidiPacket(ByteBlock(it->bytes.data(), it->bytes.size())));
        if (feed < 0 || feed >= static_cast<int>(connections_.size()))
            continue;
        std::shared_ptr<MidiEndpoint> source = connections_[static_cast<std::size_t>(feed)].source;
        // Each packet list is its own event: a handler's error ends only its own.
        kestrane::guard([&] { emit Read(source, list); });
        // A handler may have dropped the port; nothing more is raised then.
        if (!self)
            return;
    }
}

} // namespace kestrane::midikit
