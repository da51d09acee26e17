/*
 * Gives checked access to a packet list: with three packets, 0 to 2 pass, while -1 and 3 throw
 * before the unsigned cast.
 */
#include "platform/midikit/MidiPacket.h"

#include <string>

#include "core/OutOfBounds.h"

namespace kestrane::midikit {

const MidiPacket& MidiPacketList::Item(int index) const {
    if (index < 0 || index >= Count())
        throw OutOfBounds("MidiPacketList: item " + std::to_string(index) + " of " +
                          std::to_string(Count()));
    return packets_[static_cast<std::size_t>(index)];
}

} // namespace kestrane::midikit
