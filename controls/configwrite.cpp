/*
 * Accepts the three bytes and returns; the body is empty.
 */
#include "configwrite.h"

namespace kestrane {

void writeUnitConfig(std::uint8_t, std::uint8_t, std::uint8_t) {}

} // namespace kestrane
