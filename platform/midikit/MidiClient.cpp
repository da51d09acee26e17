/*
 * Connects to the MIDI service and turns its descriptors into ports and endpoints. Init must
 * succeed before ports are made, lists counted or IDs looked up, since these calls refuse a zero
 * handle. A count fills a list, and the getters index that list without asking the service again.
 * Endpoints pass through one cache of weak references, which is also what the removal check walks
 * when the service announces a change.
 */
#include "platform/midikit/MidiClient.h"

#include <algorithm>

#include <QMetaObject>
#include <QPointer>

#include "core/ErrorGuard.h"
#include "platform/midikit/MidiBackend.h"
#include "platform/midikit/MidiError.h"
#include "platform/midikit/detail/ChangeNotice.h"
#include "platform/midikit/detail/Ids.h"
#include "platform/midikit/detail/Service.h"

namespace kestrane::midikit {

MidiClient::MidiClient()
    : service_(midiBackend() == MidiBackend::Virtual ? detail::makeVirtualService()
                                                     : detail::makeRtMidiService()) {}

MidiClient::~MidiClient() {
    // The notice's callback captures this client, and the service's watcher holds the notice too,
    // so it is detached before the client goes.
    if (removals_)
        removals_->detach();
}

void MidiClient::Init(const QString& name) {
    const int code = service_->open(name);
    // Cleared before the result is looked at, so a failed Init leaves no handle from an earlier
    // successful one.
    desc_ = {};
    if (code == kMidiNoError) {
        desc_.kind = detail::ObjectKind::Client;
        desc_.id = detail::newObjectID();
        desc_.name = name;
        // A repeated Init keeps the first notice, so this client registers only one watcher.
        if (!removals_) {
            removals_ = std::make_shared<detail::ChangeNotice>([this] {
                // Queued, so the check runs from the client's event loop and not inside the
                // service's callback. Qt discards the pending call if the client is destroyed
                // first.
                QMetaObject::invokeMethod(
                    this, [this] { lookForRemoved(); }, Qt::QueuedConnection);
            });
            service_->watch([notice = removals_] { notice->raise(); });
        }
    }
    setLasterror(code);
}

void MidiClient::lookForRemoved() {
    removals_->taken();
    // Removed endpoints are collected first and announced afterwards, because a handler may look
    // up an endpoint and so change handedOut_, which would upset the loop over it.
    std::vector<std::shared_ptr<MidiEndpoint>> removed;
    for (const std::weak_ptr<MidiEndpoint>& weak : handedOut_) {
        std::shared_ptr<MidiEndpoint> e = weak.lock();
        // The removed_ flag keeps a missing endpoint from being announced at every change. A send
        // that manages to open its path clears the flag, and a later loss is announced again.
        if (e && !e->removed_ && !service_->present(e->desc_)) {
            e->markRemoved();
            removed.push_back(std::move(e));
        }
    }
    // A handler may drop this client; the endpoints are held until it is done.
    QPointer<MidiClient> self(this);
    for (const std::shared_ptr<MidiEndpoint>& e : removed) {
        kestrane::guard([&] { emit Removed(e); });
        if (!self)
            return;
    }
}

std::intptr_t MidiClient::Handle() const {
    return desc_.id;
}

void MidiClient::createPort(const QString& name, const std::shared_ptr<MidiPort>& port,
                            bool input) {
    if (Handle() == 0 || !port) {
        setLasterror(kMidiErrorInvalidObject);
        return;
    }
    const int code = service_->createPort(input, name);
    // The port is bound only once the service has accepted it, so a refused call leaves the
    // caller's port object as it was.
    if (code == kMidiNoError) {
        detail::ObjectDesc desc;
        desc.kind = detail::ObjectKind::Port;
        desc.id = detail::newObjectID();
        desc.name = name;
        port->bind(service_, std::move(desc), input);
    }
    setLasterror(code);
}

void MidiClient::CreateOutputPort(const QString& name, const std::shared_ptr<MidiPort>& port) {
    createPort(name, port, false);
}

void MidiClient::CreateInputPort(const QString& name, const std::shared_ptr<MidiPort>& port) {
    createPort(name, port, true);
}

int MidiClient::NumberOfSources() {
    if (Handle() == 0) {
        setLasterror(kMidiErrorInvalidObject);
        return 0;
    }
    setLasterror(service_->listSources(sources_));
    return static_cast<int>(sources_.size());
}

int MidiClient::NumberOfDestinations() {
    if (Handle() == 0) {
        setLasterror(kMidiErrorInvalidObject);
        return 0;
    }
    setLasterror(service_->listDestinations(destinations_));
    return static_cast<int>(destinations_.size());
}

std::shared_ptr<MidiEndpoint> MidiClient::GetSource(int index) {
    // After a count of 2, indexes 0 and 1 are valid and 2 is refused. Before the first count the
    // list is empty, so every index is refused.
    if (index < 0 || index >= static_cast<int>(sources_.size())) {
        setLasterror(kMidiErrorInvalidIndex);
        return nullptr;
    }
    setLasterror(kMidiNoError);
    return endpointFor(sources_[static_cast<std::size_t>(index)]);
}

std::shared_ptr<MidiEndpoint> MidiClient::GetDestination(int index) {
    if (index < 0 || index >= static_cast<int>(destinations_.size())) {
        setLasterror(kMidiErrorInvalidIndex);
        return nullptr;
    }
    setLasterror(kMidiNoError);
    return endpointFor(destinations_[static_cast<std::size_t>(index)]);
}

std::shared_ptr<MidiObject> MidiClient::FindObjectByUniqueID(std::int32_t id) {
    if (Handle() == 0) {
        setLasterror(kMidiErrorInvalidObject);
        return nullptr;
    }
    // An ID of 0 stands for no object, so it ends as kMidiErrorNotFound without a question to the
    // service.
    const std::optional<detail::ObjectDesc> found = id == 0 ? std::nullopt : service_->find(id);
    if (!found) {
        setLasterror(kMidiErrorNotFound);
        return nullptr;
    }
    setLasterror(kMidiNoError);
    // Endpoints come from the cache, so a lookup by ID gives the same object as GetSource or
    // GetDestination while it is held. Other kinds get a new MidiObject on each call.
    if (found->kind == detail::ObjectKind::Source || found->kind == detail::ObjectKind::Destination)
        return endpointFor(*found);
    auto object = std::make_shared<MidiObject>();
    object->desc_ = *found;
    return object;
}

std::shared_ptr<MidiEndpoint> MidiClient::endpointFor(const detail::ObjectDesc& desc) {
    // The cache does not keep endpoints alive, and sweeping the expired entries here stops it
    // growing with every endpoint ever handed out.
    std::erase_if(handedOut_, [](const std::weak_ptr<MidiEndpoint>& e) { return e.expired(); });
    for (const std::weak_ptr<MidiEndpoint>& weak : handedOut_) {
        std::shared_ptr<MidiEndpoint> e = weak.lock();
        // The kind is compared as well as the ID, so a source is never returned where a
        // destination was asked for.
        if (e && e->UniqueID() == desc.id && e->desc_.kind == desc.kind)
            return e;
    }
    auto endpoint = std::make_shared<MidiEndpoint>(service_, desc);
    handedOut_.push_back(endpoint);
    return endpoint;
}

} // namespace kestrane::midikit
