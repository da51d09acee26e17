/*
 * Answers property queries from the description held in desc_, without asking the service, so both
 * getters leave kMidiNoError even when they return nullopt.
 */
#include "platform/midikit/MidiObject.h"

#include "platform/midikit/MidiError.h"

namespace kestrane::midikit {

MidiObject::MidiObject() = default;
MidiObject::~MidiObject() = default;

std::optional<QString> MidiObject::StringProperty(MidiPropertyKey key) {
    setLasterror(kMidiNoError);
    switch (key) {
    case MidiPropertyKey::Name:
        return desc_.name;
    case MidiPropertyKey::Model:
        return desc_.model;
    case MidiPropertyKey::ConnectionUniqueID:
        // These IDs are bytes, not text: this key yields nullopt here and is served by
        // BinaryProperty.
        break;
    }
    return std::nullopt;
}

std::optional<ByteBlock> MidiObject::BinaryProperty(MidiPropertyKey key) {
    setLasterror(kMidiNoError);
    if (key == MidiPropertyKey::ConnectionUniqueID)
        return desc_.connectionUniqueIDs;
    return std::nullopt;
}

std::intptr_t MidiObject::Handle() const {
    return desc_.id;
}

} // namespace kestrane::midikit
