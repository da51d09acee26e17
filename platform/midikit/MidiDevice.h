#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include <QObject>

#include "platform/midikit/MidiDevices.h"

namespace kestrane::midikit {

namespace detail {
class DeviceQueue;
struct DeviceEvent;
} // namespace detail

// What an input and an output device have in common: one device of the list,
// opened and closed by the program, with its open and close events. The
// events are emitted on the thread that created the object, when Idle() hands
// them over. Dropping an open device closes it without a close event.
class MidiDevice : public QObject, public MidiDevices {
    Q_OBJECT
public:
    ~MidiDevice() override;

    bool isOpen() const { return open_; }

signals:
    void DeviceOpen();
    void DeviceClose();

protected:
    explicit MidiDevice(bool input);

    // Takes the device at `deviceID` of the last count for this object; false
    // (with Lasterror set) when it is not there or open elsewhere.
    bool claim(int deviceID, std::shared_ptr<detail::Service>& service, detail::ObjectDesc& desc);
    // Gives the device up after a failed opening, with no event.
    void unclaim();
    // Gives the device up and queues the close event.
    void release();
    // Each data event, on the object's thread.
    virtual void raiseData(const detail::DeviceEvent& event);

    std::shared_ptr<detail::DeviceQueue> queue_;

private:
    friend class detail::DeviceQueue;
    void raiseAll(std::deque<detail::DeviceEvent> events);

    bool input_;
    bool open_ = false;
    std::int32_t deviceId_ = 0;
};

} // namespace kestrane::midikit
