/*
 * Presents the service's sources and destinations as numbered devices. A count fetches a list,
 * keeps it for this object's name lookups and publishes it, together with its service, for devices
 * that are opened by number. A count therefore has to come before a name lookup or an opening.
 * Idle needs neither a list nor a connection, as it works on the queues of the whole process.
 */
#include "platform/midikit/MidiDevices.h"

#include "platform/midikit/MidiBackend.h"
#include "platform/midikit/MidiDeviceError.h"
#include "platform/midikit/MidiError.h"
#include "platform/midikit/MidiLoss.h"
#include "platform/midikit/detail/DeviceHub.h"
#include "platform/midikit/detail/Service.h"

namespace kestrane::midikit {

namespace {

// "client:port", as the services name their ports; a port without a client
// part goes by its own name.
QString deviceName(const detail::ObjectDesc& d) {
    // A missing part counts as empty: model "Synth" and name "In" give "Synth:In", and without a
    // model the result is "In".
    const QString model = d.model.value_or(QString());
    const QString name = d.name.value_or(QString());
    return model.isEmpty() ? name : model + QLatin1Char(':') + name;
}

} // namespace

MidiDevices::MidiDevices() = default;
MidiDevices::~MidiDevices() = default;

std::shared_ptr<detail::Service> MidiDevices::service() {
    if (!service_) {
        auto made = midiBackend() == MidiBackend::Virtual ? detail::makeVirtualService()
                                                          : detail::makeRtMidiService();
        const int code = made->open(QStringLiteral("Kestrane"));
        // The member is set only after a successful open, so a failed connection is tried again at
        // the next call.
        if (code != kMidiNoError) {
            setLasterror(deviceErrorFor(code));
            return nullptr;
        }
        service_ = std::move(made);
    }
    return service_;
}

int MidiDevices::count(bool input) {
    std::vector<detail::ObjectDesc>& list = input ? inputs_ : outputs_;
    // Emptied before the service is asked, so a failed connection leaves no device names from an
    // earlier count.
    list.clear();
    std::shared_ptr<detail::Service> svc = service();
    if (!svc) {
        detail::publishListing(input, {});
        return 0;
    }
    const int code = input ? svc->listSources(list) : svc->listDestinations(list);
    setLasterror(deviceErrorFor(code));
    // The service travels with its list because a device opened from an entry connects through the
    // service that listed it.
    detail::publishListing(input, {svc, list});
    return static_cast<int>(list.size());
}

int MidiDevices::NumberOfMidiInputDevices() {
    return count(true);
}

int MidiDevices::NumberOfMidiOutputDevices() {
    return count(false);
}

MidiInputDeviceInfo MidiDevices::InputDevice(int index) {
    if (index < 0 || index >= static_cast<int>(inputs_.size())) {
        setLasterror(kDeviceNotFound);
        return {};
    }
    setLasterror(kDeviceNoError);
    return {deviceName(inputs_[static_cast<std::size_t>(index)])};
}

MidiOutputDeviceInfo MidiDevices::OutputDevice(int index) {
    if (index < 0 || index >= static_cast<int>(outputs_.size())) {
        setLasterror(kDeviceNotFound);
        return {};
    }
    setLasterror(kDeviceNoError);
    return {deviceName(outputs_[static_cast<std::size_t>(index)])};
}

void MidiDevices::Idle() {
    detail::postAllQueues();
    setLasterror(kDeviceNoError);
}

int MidiDevices::DataLost() {
    return midikit::DataLost();
}

int MidiDevices::EventsLost() {
    return midikit::EventsLost();
}

} // namespace kestrane::midikit
