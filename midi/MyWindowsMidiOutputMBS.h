#pragma once

#include <QPointer>

#include "midi/EventList.h"
#include "platform/midikit/MidiOutputDevice.h"

// The MIDI window's output device: its events become lines at the bottom of
// its list, and opening and closing set the window's output lamp.
class MyWindowsMidiOutputMBS : public kestrane::midikit::MidiOutputDevice {
    Q_OBJECT
public:
    MyWindowsMidiOutputMBS();

    // The list that receives the lines; the window sets its output list.
    QPointer<kestrane::EventList> list;

    virtual void devicePositionCallbackHandler();
    virtual void deviceOpenHandler();
    virtual void deviceCloseHandler();

private:
    void addLine(const QString& line);
};
