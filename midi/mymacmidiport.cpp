#include "mymacmidiport.h"

#include "ErrorGuard.h"
#include "midisr_decode.h"

mymacmidiport::mymacmidiport() {
    connect(this, &kestrane::midikit::MidiPort::Read, this, &mymacmidiport::readHandler);
}

void mymacmidiport::readHandler(std::shared_ptr<kestrane::midikit::MidiEndpoint>,
                                std::shared_ptr<kestrane::midikit::MidiPacketList> packets) {
    kestrane::guard([&] {
        if (!packets)
            return;
        for (int i = 0; i < packets->Count(); ++i) {
            kestrane::ByteBlock data = packets->Item(i).DataMemory();
            midisr::parsemidimb3(data);
        }
    });
}
