// The four points at which the MIDI window calls its transport. The variant is
// chosen when the program is built.
#include "midi/midiio.h"

#if !defined(KESTRANE_TRANSPORT_MAC)
#error "no MIDI transport variant selected"
#endif

void midiio::Refreshmidi() {
    macrefreshmidi();
}

void midiio::inputKeyPressed() {
    macminopen();
}

void midiio::outputKeyPressed() {
    macmoutopen();
}

void midiio::sendPlatform(const kestrane::ByteBlock& block) {
    macoutlong(block);
}
