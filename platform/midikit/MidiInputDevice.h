#pragma once

#include <memory>

#include <QByteArray>

#include "platform/midikit/MidiDevice.h"

namespace kestrane::midikit {

namespace detail {
class Feed;
class Inbox;
} // namespace detail

// One MIDI input device. Open connects it, Start lets its messages through;
// each message becomes one event:
// - a short message (a status byte and up to two data bytes): DeviceData;
// - a whole system-exclusive message (F0 ... F7) that fits the buffer: DeviceLongData;
// - a system-exclusive message without its F7, or longer than the buffer
//   (cut to the buffer's size): DeviceLongError;
// - anything else (no status byte first, or a status byte with more than two
//   data bytes): DeviceError with its first three bytes.
// Missing data bytes are 0. The time stamp is in milliseconds since Start,
// taken when Idle collected the message.
class MidiInputDevice : public MidiDevice {
    Q_OBJECT
public:
    MidiInputDevice();
    ~MidiInputDevice() override;

    void Open(int DeviceID, int BufferSize);
    void Start();
    void Close();

signals:
    void DeviceData(int timestamp, int status, int data1, int data2);
    void DeviceLongData(int timestamp, QByteArray data);
    void DeviceError(int timestamp, int status, int data1, int data2);
    void DeviceLongError(int timestamp, QByteArray data);

protected:
    void raiseData(const detail::DeviceEvent& event) override;

private:
    std::shared_ptr<detail::Service> service_;
    std::unique_ptr<detail::Feed> feed_;
    int bufferSize_ = 0;
};

} // namespace kestrane::midikit
