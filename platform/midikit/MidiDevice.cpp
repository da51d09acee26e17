/*
 * Manages exclusive use of one listed device and turns queued events into signals. A derived class
 * calls claim() before connecting, then unclaim() if that fails or release() when closing. Events
 * wait in the queue object, which is registered for the whole life of this device, until they are
 * passed to raiseAll on the owner's thread.
 */
#include "platform/midikit/MidiDevice.h"

#include <QPointer>

#include "core/ErrorGuard.h"
#include "platform/midikit/MidiDeviceError.h"
#include "platform/midikit/detail/DeviceHub.h"

namespace kestrane::midikit {

MidiDevice::MidiDevice(bool input)
    : queue_(std::make_shared<detail::DeviceQueue>(this)), input_(input) {
    detail::registerQueue(queue_);
}

MidiDevice::~MidiDevice() {
    // The queue is shared and may outlive this object, so it lets go of its owner before anything
    // else is torn down.
    queue_->forgetOwner();
    detail::unregisterQueue(queue_.get());
    if (open_)
        detail::releaseDevice(input_, deviceId_);
}

bool MidiDevice::claim(int deviceID, std::shared_ptr<detail::Service>& service,
                       detail::ObjectDesc& desc) {
    const int inUse = input_ ? kDeviceInputInUse : kDeviceOutputInUse;
    if (open_) {
        setLasterror(inUse);
        return false;
    }
    const auto listed = detail::listedDevice(input_, deviceID);
    if (!listed) {
        setLasterror(kDeviceNotFound);
        return false;
    }
    // The claim is made on the descriptor's ID, not on the list position: a device that moves from
    // index 0 to 1 in a new count still counts as in use.
    if (!detail::claimDevice(input_, listed->second.id)) {
        setLasterror(inUse);
        return false;
    }
    service = listed->first;
    desc = listed->second;
    deviceId_ = desc.id;
    open_ = true;
    return true;
}

void MidiDevice::unclaim() {
    if (!open_)
        return;
    detail::releaseDevice(input_, deviceId_);
    open_ = false;
}

void MidiDevice::release() {
    if (!open_)
        return;
    detail::releaseDevice(input_, deviceId_);
    open_ = false;
    // The claim is given back before the event is queued, so a DeviceClose handler can already
    // open the device again.
    queue_->push({detail::DeviceEvent::Kind::Close, 0, {}});
}

// Does nothing by default; MidiInputDevice overrides it to sort its data into signals.
void MidiDevice::raiseData(const detail::DeviceEvent&) {}

void MidiDevice::raiseAll(std::deque<detail::DeviceEvent> events) {
    QPointer<MidiDevice> self(this);
    for (const detail::DeviceEvent& e : events) {
        // Each event is its own: a handler's error ends only its own.
        kestrane::guard([&] {
            switch (e.kind) {
            case detail::DeviceEvent::Kind::Open:
                emit DeviceOpen();
                break;
            case detail::DeviceEvent::Kind::Close:
                emit DeviceClose();
                break;
            case detail::DeviceEvent::Kind::Data:
                raiseData(e);
                break;
            }
        });
        // A handler may have dropped the device; nothing more is raised then.
        if (!self)
            return;
    }
}

} // namespace kestrane::midikit
