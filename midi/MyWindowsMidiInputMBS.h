#pragma once

#include <QByteArray>
#include <QPointer>

#include "midi/EventList.h"
#include "platform/midikit/MidiInputDevice.h"

// The MIDI window's input device: short and system-exclusive messages go to
// the decoder; errors, opening and closing become lines at the bottom of its
// list, and opening and closing set the window's input lamp.
class MyWindowsMidiInputMBS : public kestrane::midikit::MidiInputDevice {
    Q_OBJECT
public:
    MyWindowsMidiInputMBS();

    // The list that receives the lines; the window sets its input list.
    QPointer<kestrane::EventList> list;

    virtual void deviceLongErrorHandler(int timestamp, QByteArray data);
    virtual void deviceLongDataHandler(int timestamp, QByteArray data);
    virtual void deviceErrorHandler(int timestamp, int status, int data1, int data2);
    virtual void deviceOpenHandler();
    virtual void deviceCloseHandler();
    virtual void deviceDataHandler(int timestamp, int status, int data1, int data2);

private:
    void addLine(const QString& line);
};
