#pragma once

#include <cstdint>

#include <QByteArray>

#include "core/ByteBlock.h"

// The decoder's entries for received MIDI. Lines go to the MIDI window's input
// list, time code to the main window, whole system-exclusive messages to parsesysx.
namespace midisr {

// One received packet: a first byte below 80 continues a split system-exclusive
// message, anything else is one message of which only the first byte is examined.
void parsemidimb3(kestrane::ByteBlock& block);
// One whole message starting with its status byte.
void parsemidi(kestrane::ByteBlock& block);
// One complete system-exclusive message whose characters are its bytes.
void parsemidistr(const QByteArray& text);

void parsesyscommon(kestrane::ByteBlock& block);
// A start packet too short to decode: collection begins again with it.
void sysxstart(const kestrane::ByteBlock& block);
// A continuation packet: collected, and decoded when its F7 arrives.
void sysxdata(const kestrane::ByteBlock& block);
// One quarter frame's data byte.
void parseMTC(std::uint8_t data);

} // namespace midisr
