#pragma once

#include <cstdint>

#include "core/ByteBlock.h"

namespace midisr {

// The protocol's shared state. Tables are ByteBlocks so that an address outside
// a table throws OutOfBounds instead of writing past it.
struct State {
    // Device id of every unit message the program sends.
    std::uint8_t midiidbyte = 127;
    // While set, setconfig sends nothing: the main window is filling its selectors.
    bool update = true;

    // Mirrors of the unit's configuration, written only from its replies;
    // an entry's index is the unit's configuration address.
    kestrane::ByteBlock Uconfig = kestrane::ByteBlock(257);
    kestrane::ByteBlock iconfig = kestrane::ByteBlock(33);
    kestrane::ByteBlock mconfig = kestrane::ByteBlock(33);

    // Output byte of the unit's last general-purpose report, for the record tally.
    std::uint8_t gpoutbyte = 0;

    // MIDI time code rate code of the last complete quarter-frame sequence.
    int qfstd = 2;
    // Frames, seconds, minutes and hours assembled from quarter frames.
    int qff = 0;
    int qfs = 0;
    int qfm = 0;
    int qfh = 0;

    // Reassembly of a system-exclusive message split over packets.
    kestrane::ByteBlock sysxmb = kestrane::ByteBlock(64);
    int sysxlen = 0;
    // The message being collected outgrew sysxmb: its bytes are dropped up to its F7.
    bool sysxoverflow = false;
    // A start packet was decoded on its own before its F7 arrived: its
    // continuation is dropped up to that F7, so it is not decoded twice.
    bool sysxskip = false;
};

State& state();
// Back to the values at start-up.
void reset();

} // namespace midisr
