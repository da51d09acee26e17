#pragma once

#include <cstdint>

namespace kestrane {

// Hands one configuration write of a selector to the protocol.
void writeUnitConfig(std::uint8_t command, std::uint8_t address, std::uint8_t value);

} // namespace kestrane
