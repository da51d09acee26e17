/*
 * Carries device events to the thread of the MidiDevice that owns them, and keeps the process-wide
 * tables of listed and claimed devices. A queue has two streams: events pushed into it directly
 * and raw messages waiting in its attached inbox. postAllQueues() has each registered queue merge
 * the two and post them to its owner as one batch. attach() comes before start(), and messages
 * taken before start() are discarded. The hub's mutex guards the tables; each queue has its own.
 */
#include "platform/midikit/detail/DeviceHub.h"

#include <algorithm>
#include <set>
#include <utility>

#include <QMetaObject>

#include "platform/midikit/MidiDevice.h"
#include "platform/midikit/detail/Inbox.h"

namespace kestrane::midikit::detail {

namespace {

struct Hub {
    std::mutex mutex;
    std::vector<std::weak_ptr<DeviceQueue>> queues;
    DeviceListing inputs;
    DeviceListing outputs;
    // Direction and device ID together: an input and an output with the same ID are separate
    // claims.
    std::set<std::pair<bool, std::int32_t>> claimed;
};

Hub& hub() {
    static Hub h;
    return h;
}

} // namespace

void DeviceQueue::push(DeviceEvent event) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
}

void DeviceQueue::attach(std::shared_ptr<Inbox> inbox) {
    std::lock_guard lock(mutex_);
    inbox_ = std::move(inbox);
    started_ = false;
}

void DeviceQueue::start() {
    std::lock_guard lock(mutex_);
    if (started_)
        return;
    // What arrived between the opening and the start is not the program's.
    if (inbox_)
        inbox_->takeAll();
    started_ = true;
    startTime_ = std::chrono::steady_clock::now();
}

void DeviceQueue::detach() {
    std::lock_guard lock(mutex_);
    // Has to run before the two lines below: without the inbox or started_, the last messages
    // would be lost.
    takeInbox(events_);
    inbox_.reset();
    started_ = false;
}

void DeviceQueue::forgetOwner() {
    std::lock_guard lock(mutex_);
    owner_ = nullptr;
    events_.clear();
}

void DeviceQueue::takeInbox(std::deque<DeviceEvent>& into) {
    if (!inbox_)
        return;
    // The inbox is emptied even when not started, so early messages are dropped rather than
    // delivered later.
    std::deque<Inbox::Message> messages = inbox_->takeAll();
    if (!started_)
        return;
    // One stamp serves the whole batch: three messages collected 1500 ms after start() all get
    // 1500, whenever they arrived.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - startTime_)
                        .count();
    for (Inbox::Message& m : messages)
        into.push_back({DeviceEvent::Kind::Data, static_cast<int>(ms), std::move(m.bytes)});
}

void DeviceQueue::post() {
    std::lock_guard lock(mutex_);
    std::deque<DeviceEvent> taken;
    // Directly pushed events go ahead of the inbox's messages, so an Open event queued earlier
    // precedes the data.
    taken.swap(events_);
    takeInbox(taken);
    // Queue and inbox are already emptied here, so without an owner their events are dropped.
    if (taken.empty() || !owner_)
        return;
    // The posted call belongs to the owner: should the owner go before it
    // runs, Qt drops it with the object.
    MidiDevice* owner = owner_;
    // Still under the lock, so forgetOwner() cannot return while the owner is being used here.
    QMetaObject::invokeMethod(
        owner, [owner, events = std::move(taken)]() mutable { owner->raiseAll(std::move(events)); },
        Qt::QueuedConnection);
}

void registerQueue(const std::shared_ptr<DeviceQueue>& queue) {
    Hub& h = hub();
    std::lock_guard lock(h.mutex);
    std::erase_if(h.queues, [](const std::weak_ptr<DeviceQueue>& q) { return q.expired(); });
    h.queues.push_back(queue);
}

void unregisterQueue(const DeviceQueue* queue) {
    Hub& h = hub();
    std::lock_guard lock(h.mutex);
    std::erase_if(h.queues, [queue](const std::weak_ptr<DeviceQueue>& q) {
        const std::shared_ptr<DeviceQueue> live = q.lock();
        return !live || live.get() == queue;
    });
}

void postAllQueues() {
    // Strong references keep the queues alive while they post, which happens after the hub's lock
    // is released.
    std::vector<std::shared_ptr<DeviceQueue>> live;
    {
        Hub& h = hub();
        std::lock_guard lock(h.mutex);
        for (const std::weak_ptr<DeviceQueue>& q : h.queues)
            if (std::shared_ptr<DeviceQueue> queue = q.lock())
                live.push_back(std::move(queue));
    }
    for (const std::shared_ptr<DeviceQueue>& queue : live)
        queue->post();
}

void publishListing(bool input, DeviceListing listing) {
    Hub& h = hub();
    std::lock_guard lock(h.mutex);
    (input ? h.inputs : h.outputs) = std::move(listing);
}

std::optional<std::pair<std::shared_ptr<Service>, ObjectDesc>> listedDevice(bool input, int index) {
    Hub& h = hub();
    std::lock_guard lock(h.mutex);
    const DeviceListing& l = input ? h.inputs : h.outputs;
    // The index counts within the last published listing; the result is a copy, so a later listing
    // does not alter it.
    if (!l.service || index < 0 || index >= static_cast<int>(l.devices.size()))
        return std::nullopt;
    return std::make_pair(l.service, l.devices[static_cast<std::size_t>(index)]);
}

bool claimDevice(bool input, std::int32_t id) {
    Hub& h = hub();
    std::lock_guard lock(h.mutex);
    // insert reports whether the pair was new: a second claim of input 5 gives false until
    // releaseDevice() removes the first.
    return h.claimed.insert({input, id}).second;
}

void releaseDevice(bool input, std::int32_t id) {
    Hub& h = hub();
    std::lock_guard lock(h.mutex);
    h.claimed.erase({input, id});
}

} // namespace kestrane::midikit::detail
