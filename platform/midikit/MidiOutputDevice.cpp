/*
 * Opens an output by claiming its device ID and then a link to the service, sends over that link,
 * and gives up both on Close.
 */
#include "platform/midikit/MidiOutputDevice.h"

#include "platform/midikit/MidiDeviceError.h"
#include "platform/midikit/detail/DeviceHub.h"
#include "platform/midikit/detail/Service.h"

namespace kestrane::midikit {

MidiOutputDevice::MidiOutputDevice() : MidiDevice(false) {}

MidiOutputDevice::~MidiOutputDevice() = default;

void MidiOutputDevice::Open(int DeviceID) {
    detail::ObjectDesc desc;
    if (!claim(DeviceID, service_, desc))
        return;
    std::unique_ptr<detail::Link> link;
    const int code = service_->openLink(desc, link);
    if (code != 0) {
        // The claim came before the link was tried, so a failed link has to give it back.
        unclaim();
        setLasterror(deviceErrorFor(code));
        return;
    }
    link_ = std::move(link);
    // Queued only once the link stands, so a failed Open leaves no Open event behind.
    queue_->push({detail::DeviceEvent::Kind::Open, 0, {}});
    setLasterror(kDeviceNoError);
}

void MidiOutputDevice::SendData(const ByteBlock& data) {
    if (!isOpen() || !link_) {
        setLasterror(kDeviceNotOpen);
        return;
    }
    if (data.size() == 0) {
        setLasterror(kDeviceInvalidParameter);
        return;
    }
    setLasterror(deviceErrorFor(link_->send(data.data(), static_cast<std::size_t>(data.size()))));
}

void MidiOutputDevice::Close() {
    if (!isOpen()) {
        setLasterror(kDeviceNotOpen);
        return;
    }
    // The link goes first, while the device is still claimed.
    link_.reset();
    release();
    setLasterror(kDeviceNoError);
}

} // namespace kestrane::midikit
