#pragma once

#include <QString>

#include "core/ByteBlock.h"

namespace kestrane {

// The bytes of the MIDI window's typed string: one byte per blank-separated
// token, each read as hexadecimal (a token that does not start with a
// hexadecimal digit gives 00; a value above FF keeps its low byte, and one
// above 7FFFFFFF counts as 7FFFFFFF, so it gives FF).
ByteBlock typedStringBytes(QString text);

} // namespace kestrane
