#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <QString>

#include "core/ByteBlock.h"
#include "platform/midikit/MidiProperty.h"
#include "platform/midikit/detail/ObjectDesc.h"

namespace kestrane::midikit {

namespace detail {
class Service;
}

// Anything of the MIDI service: client, port, endpoint or a device found by
// its unique ID. Every call leaves its result code in Lasterror().
class MidiObject {
public:
    MidiObject();
    virtual ~MidiObject();
    MidiObject(const MidiObject&) = delete;
    MidiObject& operator=(const MidiObject&) = delete;

    // The property's text; nullopt when the object lacks it.
    std::optional<QString> StringProperty(MidiPropertyKey key);
    // The property's bytes; nullopt when the object lacks it.
    std::optional<ByteBlock> BinaryProperty(MidiPropertyKey key);

    // 0 while the object holds nothing of the service.
    virtual std::intptr_t Handle() const;
    int Lasterror() const { return lasterror_; }

    // The object's unique ID at the service; 0 before it exists there.
    std::int32_t UniqueID() const { return desc_.id; }

protected:
    void setLasterror(int code) { lasterror_ = code; }
    detail::ObjectDesc desc_;

private:
    friend class MidiClient;
    friend class MidiPort;
    int lasterror_ = 0;
};

} // namespace kestrane::midikit
