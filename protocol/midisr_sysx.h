#pragma once

#include "core/ByteBlock.h"

namespace midisr {

// Decodes one complete system-exclusive message from its F0 on: the unit's
// replies and reports, full time code, and the log line of everything else.
// count is the length shown in the log head. A unit message is unpacked in
// place. A field beyond the block's end throws OutOfBounds.
void parsesysx(kestrane::ByteBlock& block, int count);

} // namespace midisr
