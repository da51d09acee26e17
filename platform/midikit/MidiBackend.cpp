/*
 * Keeps the process-wide backend choice in an atomic, so threads share it without a lock.
 */
#include "platform/midikit/MidiBackend.h"

#include <atomic>

namespace kestrane::midikit {

namespace {
std::atomic<MidiBackend> chosen{MidiBackend::RtMidi};
}

void setMidiBackend(MidiBackend backend) {
    chosen = backend;
}
MidiBackend midiBackend() {
    return chosen.load();
}

} // namespace kestrane::midikit
