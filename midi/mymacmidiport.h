#pragma once

#include <memory>

#include "platform/midikit/MidiPacket.h"
#include "platform/midikit/MidiPort.h"

// The MIDI window's input port: every packet it reads goes to the decoder,
// whichever of its sources sent it.
class mymacmidiport : public kestrane::midikit::MidiPort {
    Q_OBJECT
public:
    mymacmidiport();

    virtual void readHandler(std::shared_ptr<kestrane::midikit::MidiEndpoint> source,
                             std::shared_ptr<kestrane::midikit::MidiPacketList> packets);
};
