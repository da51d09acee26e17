// The points at which the MIDI window calls its transport. Both variants are
// built; which one these call is chosen when the program is built.
#include "midi/midiio.h"

#include "midi/midithread.h"

namespace {

#if defined(KESTRANE_TRANSPORT_WINDOWS)
constexpr bool windowsTransport = true;
#elif defined(KESTRANE_TRANSPORT_MAC)
constexpr bool windowsTransport = false;
#else
#error "no MIDI transport variant selected"
#endif

} // namespace

void midiio::Refreshmidi() {
    if constexpr (windowsTransport)
        winRefreshmidi();
    else
        macrefreshmidi();
}

// Devices report their opening only through the polling thread, so it runs
// before the saved devices are opened again.
void midiio::startTransport() {
    if constexpr (windowsTransport) {
        midithread1_->begin();
        winopensaved();
    }
}

void midiio::inputKeyPressed() {
    if constexpr (windowsTransport)
        winminopen();
    else
        macminopen();
}

void midiio::outputKeyPressed() {
    if constexpr (windowsTransport)
        winmoutopen();
    else
        macmoutopen();
}

void midiio::sendPlatform(const kestrane::ByteBlock& block) {
    if constexpr (windowsTransport)
        winoutlong(block);
    else
        macoutlong(block);
}
