#pragma once

#include <QStringView>

namespace kestrane::capture {

// The camera bits of a capture row's camera text, read the way every number
// of the program is read with "&h" in front: the leading hexadecimal digits,
// 0 when there are none (an empty text, a leading blank), the 32-bit limit for
// a longer number. Bit 0 is camera 1 (input 1).
int cameraBits(QStringView camera);

} // namespace kestrane::capture
