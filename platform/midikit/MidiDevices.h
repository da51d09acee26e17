#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include <QString>

#include "platform/midikit/detail/ObjectDesc.h"

namespace kestrane::midikit {

namespace detail {
class Service;
}

// What the kit tells of one device in the current list.
struct MidiInputDeviceInfo {
    QString Name;
};
struct MidiOutputDeviceInfo {
    QString Name;
};

// The device face of the kit: the machine's MIDI inputs and outputs as
// numbered devices. The devices are the ports of the same services that
// MidiClient lists (sources are input devices, destinations output devices);
// a device's name is "client:port" as the service names it.
//
// Device events are queued as they happen and raised only by Idle(), which
// may be called from any thread: it hands each device's events to the thread
// that owns the device object, where its signals are emitted. Every call
// leaves its result in Lasterror() (MidiDeviceError.h).
class MidiDevices {
public:
    MidiDevices();
    virtual ~MidiDevices();
    MidiDevices(const MidiDevices&) = delete;
    MidiDevices& operator=(const MidiDevices&) = delete;

    // The counts list the service afresh. A device ID given to Open is an
    // index into the list of the last count made by any object of the kit,
    // as device numbers are the machine's, not one object's.
    int NumberOfMidiInputDevices();
    int NumberOfMidiOutputDevices();
    // From this object's last count; outside it an empty name and kDeviceNotFound.
    MidiInputDeviceInfo InputDevice(int index);
    MidiOutputDeviceInfo OutputDevice(int index);

    // Raises the pending events of every device object of the process, each
    // on its own object's thread. Safe from any thread.
    void Idle();

    int Lasterror() const { return lasterror_.load(); }

    // Incoming data the kit dropped, for every device and port of the process.
    static int DataLost();
    static int EventsLost();

protected:
    void setLasterror(int code) { lasterror_ = code; }
    // The service, connected on first use; nullptr (with Lasterror set) when
    // none answers.
    std::shared_ptr<detail::Service> service();

private:
    int count(bool input);

    std::shared_ptr<detail::Service> service_;
    int serviceCode_ = 0;
    std::vector<detail::ObjectDesc> inputs_;
    std::vector<detail::ObjectDesc> outputs_;
    // Idle may run on another thread than the object's other calls.
    std::atomic<int> lasterror_{0};
};

} // namespace kestrane::midikit
