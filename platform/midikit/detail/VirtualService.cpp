/*
 * Plays a MIDI system out of memory, so that ports can be driven by a script. The VirtualMidi
 * functions write the script (endpoints, devices, error codes) and VirtualService answers from it.
 * Input runs from inject through the taps that connect made into each port's inbox; output runs
 * from a link's send into the list that sent returns. Both sides meet in the one VirtualState,
 * whose mutex is held for each access to it and released before watchers are called.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <mutex>

#include "platform/midikit/MidiError.h"
#include "platform/midikit/VirtualMidi.h"
#include "platform/midikit/detail/Ids.h"
#include "platform/midikit/detail/Inbox.h"
#include "platform/midikit/detail/Service.h"

namespace kestrane::midikit {

namespace {

using detail::ObjectDesc;
using detail::ObjectKind;

// One connection from a source to a port's inbox. The weak pointer keeps a tap from holding a
// closed port's inbox alive, and the token lets a feed find its own tap again.
struct Tap {
    std::int32_t source;
    std::weak_ptr<detail::Inbox> inbox;
    int feed;
    std::uint64_t token;
};

// The whole scripted service, shared by every client of the process.
struct VirtualState {
    // Guards every member below. It is not recursive, so code that holds it must not call anything
    // that locks it again.
    std::mutex mutex;
    std::vector<ObjectDesc> sources;
    std::vector<ObjectDesc> destinations;
    std::vector<ObjectDesc> devices;
    // A call without an entry here succeeds.
    std::map<VirtualMidi::Call, int> errors;
    std::vector<VirtualMidi::Sent> sent;
    std::vector<Tap> taps;
    // What each service asked to be told when an endpoint is taken out.
    std::map<const void*, std::function<void()>> watchers;
    // Not set back by reset, since a feed from before the reset may still live: with a reused
    // token its destructor would remove a newer port's tap.
    std::uint64_t nextToken = 1;
};

// The local static is built on first use, and the language makes that first use safe between
// threads.
VirtualState& state() {
    static VirtualState s;
    return s;
}

// The caller holds the mutex.
int errorFor(VirtualState& s, VirtualMidi::Call call) {
    const auto it = s.errors.find(call);
    return it == s.errors.end() ? kMidiNoError : it->second;
}

// The result points into the list, so it holds good only while the caller keeps the mutex and
// leaves the list unchanged.
const ObjectDesc* findIn(const std::vector<ObjectDesc>& list, std::int32_t id) {
    const auto it =
        std::find_if(list.begin(), list.end(), [id](const ObjectDesc& d) { return d.id == id; });
    return it == list.end() ? nullptr : &*it;
}

// The descriptor is completed before the mutex is taken, which keeps the locked part down to the
// one insertion.
std::int32_t addEndpoint(ObjectKind kind, std::optional<QString> name, std::optional<QString> model,
                         std::optional<ByteBlock> connections) {
    ObjectDesc d;
    d.kind = kind;
    d.id = detail::newObjectID();
    d.name = std::move(name);
    d.model = std::move(model);
    d.connectionUniqueIDs = std::move(connections);
    VirtualState& s = state();
    std::lock_guard lock(s.mutex);
    (kind == ObjectKind::Source ? s.sources : s.destinations).push_back(d);
    return d.id;
}

class VirtualFeed : public detail::Feed {
public:
    VirtualFeed(std::uint64_t token, std::int32_t source) : token_(token), source_(source) {}
    // Removes the tap by token, not by source, because several ports may listen to the same
    // source. It takes the mutex, so a feed must not be destroyed by code that already holds it.
    ~VirtualFeed() override {
        VirtualState& s = state();
        std::lock_guard lock(s.mutex);
        std::erase_if(s.taps, [this](const Tap& t) { return t.token == token_; });
    }

    // Looks the source up afresh at each call: taking an endpoint out leaves its taps in place,
    // and this answer is what changes.
    bool connected() const override {
        VirtualState& s = state();
        std::lock_guard lock(s.mutex);
        return findIn(s.sources, source_) != nullptr;
    }

private:
    std::uint64_t token_;
    std::int32_t source_;
};

class VirtualLink : public detail::Link {
public:
    explicit VirtualLink(std::int32_t destination) : destination_(destination) {}
    int send(const std::uint8_t* data, std::size_t size) override {
        VirtualState& s = state();
        std::lock_guard lock(s.mutex);
        // A missing destination wins over a scripted Send error, and neither case records anything
        // in the sent list.
        if (!findIn(s.destinations, destination_))
            return kMidiErrorEndpointGone;
        if (const int code = errorFor(s, VirtualMidi::Call::Send); code != kMidiNoError)
            return code;
        s.sent.push_back({destination_, ByteBlock(data, size)});
        return kMidiNoError;
    }

private:
    std::int32_t destination_;
};

class VirtualService : public detail::Service {
public:
    // The map is keyed by this object's address, so the entry has to go before another service can
    // be created at the same address.
    ~VirtualService() override {
        VirtualState& s = state();
        std::lock_guard lock(s.mutex);
        s.watchers.erase(this);
    }

    int open(const QString&) override {
        VirtualState& s = state();
        std::lock_guard lock(s.mutex);
        return errorFor(s, VirtualMidi::Call::Init);
    }

    int createPort(bool input, const QString&) override {
        VirtualState& s = state();
        std::lock_guard lock(s.mutex);
        return errorFor(s, input ? VirtualMidi::Call::CreateInputPort
                                 : VirtualMidi::Call::CreateOutputPort);
    }

    int listSources(std::vector<ObjectDesc>& out) override {
        VirtualState& s = state();
        std::lock_guard lock(s.mutex);
        out = s.sources;
        return kMidiNoError;
    }

    int listDestinations(std::vector<ObjectDesc>& out) override {
        VirtualState& s = state();
        std::lock_guard lock(s.mutex);
        out = s.destinations;
        return kMidiNoError;
    }

    // Searches sources, then destinations, then devices, and the first match wins: a device given
    // the id of an endpoint is not reached. The copy stays valid after the mutex is released.
    std::optional<ObjectDesc> find(std::int32_t id) override {
        VirtualState& s = state();
        std::lock_guard lock(s.mutex);
        for (const auto* list : {&s.sources, &s.destinations, &s.devices})
            if (const ObjectDesc* d = findIn(*list, id))
                return *d;
        return std::nullopt;
    }

    int connect(const ObjectDesc& source, const QString&,
                const std::shared_ptr<detail::Inbox>& inbox, int feed,
                std::unique_ptr<detail::Feed>& out) override {
        VirtualState& s = state();
        std::lock_guard lock(s.mutex);
        // Here the scripted error is tested before the source, the opposite order to openLink. On
        // either failure no token is used up, no tap is added and out is left alone.
        if (const int code = errorFor(s, VirtualMidi::Call::ConnectSource); code != kMidiNoError)
            return code;
        if (!findIn(s.sources, source.id))
            return kMidiErrorEndpointGone;
        const std::uint64_t token = s.nextToken++;
        s.taps.push_back({source.id, inbox, feed, token});
        // out should come in without a feed: replacing a VirtualFeed would run its destructor,
        // which locks the mutex held here.
        out = std::make_unique<VirtualFeed>(token, source.id);
        return kMidiNoError;
    }

    int openLink(const ObjectDesc& destination, std::unique_ptr<detail::Link>& out) override {
        VirtualState& s = state();
        std::lock_guard lock(s.mutex);
        if (!findIn(s.destinations, destination.id))
            return kMidiErrorEndpointGone;
        if (const int code = errorFor(s, VirtualMidi::Call::OpenDestination); code != kMidiNoError)
            return code;
        out = std::make_unique<VirtualLink>(destination.id);
        return kMidiNoError;
    }

    void watch(std::function<void()> gone) override {
        VirtualState& s = state();
        std::lock_guard lock(s.mutex);
        // A second call from the same service replaces its earlier callback.
        s.watchers[this] = std::move(gone);
    }

    bool present(const ObjectDesc& endpoint) override {
        VirtualState& s = state();
        std::lock_guard lock(s.mutex);
        // Anything that is not a source is looked for among the destinations.
        return findIn(endpoint.kind == ObjectKind::Source ? s.sources : s.destinations,
                      endpoint.id) != nullptr;
    }
};

} // namespace

std::shared_ptr<detail::Service> detail::makeVirtualService() {
    return std::make_shared<VirtualService>();
}

// Watchers stay registered and are not called, so a service finds the lists empty only when it
// next asks.
void VirtualMidi::reset() {
    VirtualState& s = state();
    std::lock_guard lock(s.mutex);
    s.sources.clear();
    s.destinations.clear();
    s.devices.clear();
    s.errors.clear();
    s.sent.clear();
    // Ports still alive keep their taps until they go; a fresh script lists no
    // source, so nothing reaches them.
}

std::int32_t VirtualMidi::addSource(std::optional<QString> name, std::optional<QString> model,
                                    std::optional<ByteBlock> connections) {
    return addEndpoint(ObjectKind::Source, std::move(name), std::move(model),
                       std::move(connections));
}

std::int32_t VirtualMidi::addDestination(std::optional<QString> name, std::optional<QString> model,
                                         std::optional<ByteBlock> connections) {
    return addEndpoint(ObjectKind::Destination, std::move(name), std::move(model),
                       std::move(connections));
}

// The caller chooses the id here, while endpoints get theirs from newObjectID.
void VirtualMidi::addDevice(std::int32_t id, std::optional<QString> name) {
    ObjectDesc d;
    d.kind = ObjectKind::Device;
    d.id = id;
    d.name = std::move(name);
    VirtualState& s = state();
    std::lock_guard lock(s.mutex);
    s.devices.push_back(d);
}

void VirtualMidi::removeEndpoint(std::int32_t id) {
    VirtualState& s = state();
    // The callbacks are copied under the mutex and run after it is released, because one that asks
    // the service anything, such as present, locks it again. They run even when the id matched no
    // endpoint.
    std::vector<std::function<void()>> watchers;
    {
        std::lock_guard lock(s.mutex);
        const auto same = [id](const ObjectDesc& d) { return d.id == id; };
        std::erase_if(s.sources, same);
        std::erase_if(s.destinations, same);
        for (const auto& [service, gone] : s.watchers)
            watchers.push_back(gone);
    }
    for (const auto& gone : watchers)
        gone();
}

ByteBlock VirtualMidi::connectionIDs(const std::vector<std::int32_t>& ids) {
    ByteBlock block(static_cast<int>(ids.size() * 4));
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto v = static_cast<std::uint32_t>(ids[i]);
        // Writes each id as four bytes, highest first: 258 is 00000102 in hex, and the shifts 24,
        // 16, 8 and 0 give 00 00 01 02. A negative id goes out in two's complement, so -2 gives FF
        // FF FF FE.
        for (int b = 0; b < 4; ++b)
            block.set(static_cast<int>(i * 4) + b, static_cast<std::uint8_t>(v >> (24 - 8 * b)));
    }
    return block;
}

void VirtualMidi::setError(Call call, int code) {
    VirtualState& s = state();
    std::lock_guard lock(s.mutex);
    // Stays in force for each later call of this kind until it is overwritten or reset; setting
    // kMidiNoError makes the call succeed again.
    s.errors[call] = code;
}

void VirtualMidi::inject(std::int32_t source, const std::vector<ByteBlock>& packets) {
    VirtualState& s = state();
    std::lock_guard lock(s.mutex);
    if (!findIn(s.sources, source))
        return;
    // Each tap gets all packets in order before the next tap gets its first. The mutex is held
    // throughout, so push must not come back into this state.
    for (const Tap& tap : s.taps) {
        if (tap.source != source)
            continue;
        // The locked pointer keeps the inbox alive until its packets are in; a tap whose inbox has
        // gone is passed over.
        if (std::shared_ptr<detail::Inbox> inbox = tap.inbox.lock())
            for (const ByteBlock& p : packets)
                inbox->push(tap.feed, p.data(), static_cast<std::size_t>(p.size()));
    }
}

std::vector<VirtualMidi::Sent> VirtualMidi::sent() {
    VirtualState& s = state();
    std::lock_guard lock(s.mutex);
    // Hands out a copy and keeps the record, so a second call returns the earlier messages again.
    return s.sent;
}

int VirtualMidi::connectionCount(std::int32_t source) {
    VirtualState& s = state();
    std::lock_guard lock(s.mutex);
    // Taps whose inbox has gone do not count, even while their feed still exists.
    return static_cast<int>(std::count_if(s.taps.begin(), s.taps.end(), [&](const Tap& t) {
        return t.source == source && !t.inbox.expired();
    }));
}

} // namespace kestrane::midikit
