#pragma once

namespace kestrane::midikit {

// Which MIDI service the kit talks to, for the whole process. Clients take
// the choice made when they are created; the program uses RtMidi, tests select
// the in-process virtual service and script it (VirtualMidi.h).
enum class MidiBackend {
    RtMidi,
    Virtual,
};

void setMidiBackend(MidiBackend backend);
MidiBackend midiBackend();

} // namespace kestrane::midikit
