#pragma once

#include <QDateTime>
#include <cstdint>

#include "core/ByteBlock.h"

namespace kestrane::capture {

// The unit's command that sets its general-purpose outputs.
inline constexpr std::uint8_t kTallyCommand = 0x0C;
// The unit's command that sets its clock.
inline constexpr std::uint8_t kClockCommand = 0x0F;

// The outputs with the record tally: the unit's last reported output byte
// (midisr::state().gpoutbyte) with bit 7 (output 8) replaced by the record state.
std::uint8_t recordTally(std::uint8_t gpoutbyte, bool recording);

// Reconoff's one-byte payload: midisr::mb7esend(kTallyCommand, tallyPayload(...)).
ByteBlock tallyPayload(std::uint8_t gpoutbyte, bool recording);

// tod2vmcn's seven clock bytes, packed BCD: hour, minute, second, year (its last
// two digits), month, day of the month, day of the week (1 = Sunday to
// 7 = Saturday). Sent as midisr::mb7esend(kClockCommand, clockBytes(now)).
ByteBlock clockBytes(const QDateTime& when);

} // namespace kestrane::capture
