#pragma once

#include <memory>
#include <vector>

#include "core/ByteBlock.h"

namespace kestrane::midikit {

// One message as the service delivered it.
class MidiPacket {
public:
    explicit MidiPacket(ByteBlock data) : data_(std::move(data)) {}
    ByteBlock DataMemory() const { return data_; }
    int Length() const { return data_.size(); }

private:
    ByteBlock data_;
};

// The packets of one Read, in the order they arrived.
class MidiPacketList {
public:
    MidiPacketList() = default;
    explicit MidiPacketList(std::vector<MidiPacket> packets) : packets_(std::move(packets)) {}

    int Count() const { return static_cast<int>(packets_.size()); }
    // Throws kestrane::OutOfBounds for an index outside 0 to Count() - 1.
    const MidiPacket& Item(int index) const;

    void append(MidiPacket packet) { packets_.push_back(std::move(packet)); }

private:
    std::vector<MidiPacket> packets_;
};

} // namespace kestrane::midikit
