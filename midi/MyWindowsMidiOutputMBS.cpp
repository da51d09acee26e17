/*
 * Turns the output device's signals into list lines, and tells the window when the device opens or
 * closes, after the line is added.
 */
#include "midi/MyWindowsMidiOutputMBS.h"

#include "midi/midiio.h"

using Device = kestrane::midikit::MidiOutputDevice;

MyWindowsMidiOutputMBS::MyWindowsMidiOutputMBS() {
    connect(this, &Device::DevicePositionCallback, this,
            &MyWindowsMidiOutputMBS::devicePositionCallbackHandler);
    connect(this, &Device::DeviceOpen, this, &MyWindowsMidiOutputMBS::deviceOpenHandler);
    connect(this, &Device::DeviceClose, this, &MyWindowsMidiOutputMBS::deviceCloseHandler);
}

void MyWindowsMidiOutputMBS::addLine(const QString& line) {
    // A QPointer becomes null when its list is destroyed, so late events are dropped without
    // touching a deleted widget.
    if (list)
        list->append(line);
}

void MyWindowsMidiOutputMBS::devicePositionCallbackHandler() {
    addLine(QStringLiteral("Output: Position Callback"));
}

void MyWindowsMidiOutputMBS::deviceOpenHandler() {
    addLine(QStringLiteral("Output: Open"));
    midiio::instance()->moutopened();
}

void MyWindowsMidiOutputMBS::deviceCloseHandler() {
    addLine(QStringLiteral("Output: Close"));
    midiio::instance()->moutclosed();
}
