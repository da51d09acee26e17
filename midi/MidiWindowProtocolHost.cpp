/*
 * Passes each protocol call on to midiio::instance(), looked up anew every time.
 */
#include "midi/MidiWindowProtocolHost.h"

#include "midi/midiio.h"

namespace kestrane {

void MidiWindowProtocolHost::insertInputLine(const QString& line) {
    midiio::instance()->insertInputLine(line);
}

bool MidiWindowProtocolHost::inputListVisible() const {
    return midiio::instance()->inputListVisible();
}

bool MidiWindowProtocolHost::fvisible() const {
    return midiio::instance()->fvisible();
}

// The block is taken by value and moved on, so it must not be read here afterwards.
void MidiWindowProtocolHost::outlong(ByteBlock block) {
    midiio::instance()->outlong(std::move(block));
}

} // namespace kestrane
