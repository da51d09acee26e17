/*
 * Receives MIDI from one claimed device and raises it as short, long or error signals. Open claims
 * the device, gives the queue an inbox and connects the service's feed to it. Data then waits
 * until Idle has the queue's events raised, when raiseData sorts each message by its first byte
 * and length. Close ends the feed first and queues the close event last.
 */
#include "platform/midikit/MidiInputDevice.h"

#include "platform/midikit/MidiDeviceError.h"
#include "platform/midikit/detail/DeviceHub.h"
#include "platform/midikit/detail/Inbox.h"
#include "platform/midikit/detail/Service.h"

namespace kestrane::midikit {

namespace {

int byteAt(const std::vector<std::uint8_t>& bytes, std::size_t i) {
    return i < bytes.size() ? bytes[i] : 0;
}

} // namespace

MidiInputDevice::MidiInputDevice() : MidiDevice(true) {}

MidiInputDevice::~MidiInputDevice() {
    // The service's threads stop pushing before the queue lets the inbox go.
    feed_.reset();
}

void MidiInputDevice::Open(int DeviceID, int BufferSize) {
    if (BufferSize < 1) {
        setLasterror(kDeviceInvalidParameter);
        return;
    }
    detail::ObjectDesc desc;
    if (!claim(DeviceID, service_, desc))
        return;
    // Idle takes what arrived; the inbox only keeps it until then.
    auto inbox = std::make_shared<detail::Inbox>(std::function<void()>());
    // Attached before connecting, so the queue already has the inbox when the first data arrives;
    // a failed connection takes it back out.
    queue_->attach(inbox);
    std::unique_ptr<detail::Feed> feed;
    const int code = service_->connect(desc, QStringLiteral("in"), inbox, 0, feed);
    if (code != 0) {
        queue_->attach(nullptr);
        // A failed opening raises no close event.
        unclaim();
        setLasterror(deviceErrorFor(code));
        return;
    }
    feed_ = std::move(feed);
    bufferSize_ = BufferSize;
    // Queued only after the connection stands, so a failed opening raises no open event.
    queue_->push({detail::DeviceEvent::Kind::Open, 0, {}});
    setLasterror(kDeviceNoError);
}

void MidiInputDevice::Start() {
    if (!isOpen()) {
        setLasterror(kDeviceNotOpen);
        return;
    }
    queue_->start();
    setLasterror(kDeviceNoError);
}

void MidiInputDevice::Close() {
    if (!isOpen()) {
        setLasterror(kDeviceNotOpen);
        return;
    }
    // The feed ends before the queue is detached, so the service no longer delivers into an inbox
    // that is being let go.
    feed_.reset();
    queue_->detach();
    release();
    setLasterror(kDeviceNoError);
}

void MidiInputDevice::raiseData(const detail::DeviceEvent& e) {
    const std::vector<std::uint8_t>& b = e.bytes;
    if (b.empty())
        return;
    const auto text = [&](std::size_t n) {
        return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(n));
    };
    // 0xF0 starts a system exclusive message and 0xF7 ends it. With a buffer size of 4, F0 01 02
    // F7 is long data, F0 01 02 03 F7 is a long error cut to its first 4 bytes, and F0 01 02 is a
    // long error given whole.
    if (b[0] == 0xF0) {
        const auto limit = static_cast<std::size_t>(bufferSize_);
        if (b.size() > limit)
            emit DeviceLongError(e.timestamp, text(limit));
        else if (b.back() != 0xF7)
            emit DeviceLongError(e.timestamp, text(b.size()));
        else
            emit DeviceLongData(e.timestamp, text(b.size()));
        return;
    }
    // A short message needs a status byte first. C0 05 is raised as 0xC0, 5, 0, the absent byte
    // reading as 0, while 05 40 goes out as an error.
    if (b[0] >= 0x80 && b.size() <= 3)
        emit DeviceData(e.timestamp, b[0], byteAt(b, 1), byteAt(b, 2));
    else
        emit DeviceError(e.timestamp, b[0], byteAt(b, 1), byteAt(b, 2));
}

} // namespace kestrane::midikit
