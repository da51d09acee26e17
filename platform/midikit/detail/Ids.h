#pragma once

#include <cstdint>

namespace kestrane::midikit::detail {

// A new unique ID for an object of this process; never 0, which stands for
// "no connection" in connection properties.
std::int32_t newObjectID();

} // namespace kestrane::midikit::detail
