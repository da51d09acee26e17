#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/midikit/detail/ObjectDesc.h"

namespace kestrane::midikit {
class MidiDevice;
}

namespace kestrane::midikit::detail {

class Inbox;
class Service;

struct DeviceEvent {
    enum class Kind { Open, Close, Data };
    Kind kind = Kind::Data;
    // Milliseconds since the input was started, when the kit took the message.
    int timestamp = 0;
    std::vector<std::uint8_t> bytes;
};

// The events of one device object on their way from the service's threads and
// the device's own calls to Idle, and from there to the device's thread.
class DeviceQueue {
public:
    explicit DeviceQueue(MidiDevice* owner) : owner_(owner) {}

    // The device's thread.
    void push(DeviceEvent event);
    // Messages arrive in `inbox` from now on; they are kept from start() on.
    void attach(std::shared_ptr<Inbox> inbox);
    void start();
    // The service has stopped pushing: what came before the stop is queued
    // ahead of the Close event.
    void detach();
    // After this nothing more is posted to the owner.
    void forgetOwner();

    // Any thread: takes everything pending and posts it to the owner's thread.
    void post();

private:
    void takeInbox(std::deque<DeviceEvent>& into);

    std::mutex mutex_;
    std::deque<DeviceEvent> events_;
    std::shared_ptr<Inbox> inbox_;
    bool started_ = false;
    std::chrono::steady_clock::time_point startTime_;
    // Cleared by the owner's destructor while holding the lock, so a post in
    // progress finishes before the object goes (and Qt then drops the posted
    // call with the object).
    MidiDevice* owner_;
};

// The process's device objects, for Idle.
void registerQueue(const std::shared_ptr<DeviceQueue>& queue);
void unregisterQueue(const DeviceQueue* queue);
void postAllQueues();

// The device list of the last count, for the device IDs given to Open.
struct DeviceListing {
    std::shared_ptr<Service> service;
    std::vector<ObjectDesc> devices;
};
void publishListing(bool input, DeviceListing listing);
// The service and the device at `index` of the last count, or nothing.
std::optional<std::pair<std::shared_ptr<Service>, ObjectDesc>> listedDevice(bool input, int index);

// A device is open in at most one device object of the process.
bool claimDevice(bool input, std::int32_t id);
void releaseDevice(bool input, std::int32_t id);

} // namespace kestrane::midikit::detail
