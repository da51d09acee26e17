#pragma once

#include "core/ByteBlock.h"

// The unit message frame, F0 7E id command n <packed payload> F7, and the 7-bit
// packing that keeps 8-bit payload bytes below 80 inside system exclusive.
namespace midisr {

// Frames and packs a command block (command at byte 3, n at byte 4, the n
// payload bytes from byte 5) in place, cuts it to the message's length and
// sends it through the host's outlong. A block too short for its message
// throws OutOfBounds before anything is changed or sent.
void midi8bit(kestrane::ByteBlock& block);

// Packs the k bytes at start in place; their top bits go into the byte at start + k.
void h82m7(kestrane::ByteBlock& block, int start, int k);

// Unpacks the group of k bytes at source (top-bit byte at source + k) into k
// bytes at target <= source. A group whose top-bit byte lies outside the block
// stays as it is.
void m7h8(kestrane::ByteBlock& block, int k, int source, int target);

// Unpacks a received unit message's payload in place to positions 5 to 4 + n;
// the block keeps its size.
void m72h8(kestrane::ByteBlock& block);

} // namespace midisr
