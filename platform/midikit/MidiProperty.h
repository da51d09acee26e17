#pragma once

namespace kestrane::midikit {

enum class MidiPropertyKey {
    Name,
    Model,
    // Unique IDs of the objects an endpoint is connected to: each a 32-bit
    // signed integer of four bytes, most significant byte first; 0 means none.
    ConnectionUniqueID,
};

inline constexpr MidiPropertyKey kMIDIPropertyName = MidiPropertyKey::Name;
inline constexpr MidiPropertyKey kMIDIPropertyModel = MidiPropertyKey::Model;
inline constexpr MidiPropertyKey kMIDIPropertyConnectionUniqueID =
    MidiPropertyKey::ConnectionUniqueID;

} // namespace kestrane::midikit
