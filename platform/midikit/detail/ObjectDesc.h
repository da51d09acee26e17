#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "core/ByteBlock.h"

namespace kestrane::midikit::detail {

enum class ObjectKind { None, Client, Port, Source, Destination, Device };

// What the kit knows of one object of the service.
struct ObjectDesc {
    ObjectKind kind = ObjectKind::None;
    std::int32_t id = 0;
    // Which of the service's APIs owns the object and the name it goes by
    // there; only the backend reads these.
    int api = 0;
    QString address;
    std::optional<QString> name;
    std::optional<QString> model;
    std::optional<ByteBlock> connectionUniqueIDs;
};

} // namespace kestrane::midikit::detail
