#include "midi/mymacmidiport.h"

#include "core/ErrorGuard.h"
#include "protocol/midisr_decode.h"

mymacmidiport::mymacmidiport() {
    connect(this, &kestrane::midikit::MidiPort::Read, this, &mymacmidiport::readHandler);
}

void mymacmidiport::readHandler(std::shared_ptr<kestrane::midikit::MidiEndpoint>,
                                std::shared_ptr<kestrane::midikit::MidiPacketList> packets) {
    if (!packets)
        return;
    // One list holds everything a source sent since the last delivery, so a
    // message whose handling fails must not take the later ones with it.
    for (int i = 0; i < packets->Count(); ++i)
        kestrane::guard([&] {
            kestrane::ByteBlock data = packets->Item(i).DataMemory();
            midisr::parsemidimb3(data);
        });
}
