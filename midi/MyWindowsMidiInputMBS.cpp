/*
 * Connects the device's signals to handlers that either feed the decoder or write a line to the
 * list. Long data goes to parsemidistr as it came, while short data is first packed into a block
 * for parsemidi. Opening and closing also notify the window.
 */
#include "midi/MyWindowsMidiInputMBS.h"

#include <cstdint>

#include "midi/midiio.h"
#include "platform/midikit/HexText.h"
#include "protocol/midisr_decode.h"

namespace {

// Upper-case digits without leading zeros; a negative number shows its 32 bits.
QString hex(int n) {
    // For example, 10 gives A and -1 gives FFFFFFFF.
    return QString::number(static_cast<std::uint32_t>(n), 16).toUpper();
}

} // namespace

using Device = kestrane::midikit::MidiInputDevice;

// The handlers are virtual, so a subclass's override is what these connections call.
MyWindowsMidiInputMBS::MyWindowsMidiInputMBS() {
    connect(this, &Device::DeviceLongError, this, &MyWindowsMidiInputMBS::deviceLongErrorHandler);
    connect(this, &Device::DeviceLongData, this, &MyWindowsMidiInputMBS::deviceLongDataHandler);
    connect(this, &Device::DeviceError, this, &MyWindowsMidiInputMBS::deviceErrorHandler);
    connect(this, &Device::DeviceOpen, this, &MyWindowsMidiInputMBS::deviceOpenHandler);
    connect(this, &Device::DeviceClose, this, &MyWindowsMidiInputMBS::deviceCloseHandler);
    connect(this, &Device::DeviceData, this, &MyWindowsMidiInputMBS::deviceDataHandler);
}

void MyWindowsMidiInputMBS::addLine(const QString& line) {
    // The QPointer is null until a list is set and again once that list is destroyed; lines are
    // then dropped.
    if (list)
        list->append(line);
}

void MyWindowsMidiInputMBS::deviceLongErrorHandler(int timestamp, QByteArray data) {
    addLine(QStringLiteral("Input: Long Error ") + hex(timestamp) + QStringLiteral(" ") +
            kestrane::midikit::EncodingToHex(data));
}

void MyWindowsMidiInputMBS::deviceLongDataHandler(int, QByteArray data) {
    midisr::parsemidistr(data);
}

// The timestamp comes last here, but first in the long error line.
void MyWindowsMidiInputMBS::deviceErrorHandler(int timestamp, int status, int data1, int data2) {
    addLine(QStringLiteral("Input: Error ") + hex(status) + QStringLiteral(" ") + hex(data1) +
            QStringLiteral(" ") + hex(data2) + QStringLiteral(" ") + hex(timestamp));
}

void MyWindowsMidiInputMBS::deviceOpenHandler() {
    addLine(QStringLiteral("Input: Open"));
    midiio::instance()->minopened();
}

void MyWindowsMidiInputMBS::deviceCloseHandler() {
    addLine(QStringLiteral("Input: Closed"));
    midiio::instance()->minclosed();
}

// The block has three bytes whatever the message, and each value keeps only its low eight bits, so
// a status of 0x190 becomes 0x90.
void MyWindowsMidiInputMBS::deviceDataHandler(int, int status, int data1, int data2) {
    kestrane::ByteBlock block{static_cast<std::uint8_t>(status & 0xFF),
                              static_cast<std::uint8_t>(data1 & 0xFF),
                              static_cast<std::uint8_t>(data2 & 0xFF)};
    midisr::parsemidi(block);
}
