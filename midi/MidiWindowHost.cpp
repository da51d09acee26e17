/*
 * Forwards the protocol's calls to the window that midiio::instance() returns, asking for it on
 * each call, so no window pointer is stored here.
 */
#include "MidiWindowHost.h"

#include "midiio.h"

void MidiWindowHost::insertInputLine(const QString& line) {
    midiio::instance()->insertInputLine(line);
}

bool MidiWindowHost::inputListVisible() const {
    return midiio::instance()->inputListVisible();
}

bool MidiWindowHost::fvisible() const {
    return midiio::instance()->fvisible();
}

void MidiWindowHost::outlong(kestrane::ByteBlock block) {
    midiio::instance()->outlong(std::move(block));
}
