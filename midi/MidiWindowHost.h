#pragma once

#include "ByteBlock.h"
#include "midisr_host.h"

// The MIDI window's side of the protocol's host: every call reaches the single
// MIDI window through its accessor. The main window's side is left to the
// class that completes the host.
class MidiWindowHost : public midisr::Host {
public:
    void insertInputLine(const QString& line) final;
    bool inputListVisible() const final;
    bool fvisible() const final;
    void outlong(kestrane::ByteBlock block) final;
};
