#pragma once

#include <cstdint>

#include "core/ByteBlock.h"

// Builders of the commands the program sends to the unit. Each ends in the
// host's outlong, whatever the state of the MIDI output.
namespace midisr {

// F0 7E id c 00 F7
void cmd7e(std::uint8_t c);
// F0 7E id c 01 a 00 F7: request a configuration from start address a.
void rqconfig(std::uint8_t c, std::uint8_t a);
// F0 7E id c 02 a v 00 F7
void cmd7e2data(std::uint8_t c, std::uint8_t a, std::uint8_t v);
// As cmd7e2data followed by cmd7e(07), unless the update flag is set.
void setconfig(std::uint8_t c, std::uint8_t a, std::uint8_t v);
// Sends data, of any byte values, packed as the payload of command c.
void mb7esend(std::uint8_t c, const kestrane::ByteBlock& data);

} // namespace midisr
