/*
 * Builds the small payloads for the unit's output and clock commands from plain values, keeping no
 * state.
 */
#include "capture/logic/UnitBytes.h"

#include <QDate>
#include <QTime>

#include "core/qxsr.h"

namespace kestrane::capture {

// The mask keeps the lower seven outputs as reported: 0x05 becomes 0x85 while recording, and 0x85
// becomes 0x05 when not.
std::uint8_t recordTally(std::uint8_t gpoutbyte, bool recording) {
    return static_cast<std::uint8_t>((gpoutbyte & 0x7F) | (recording ? 0x80 : 0x00));
}

ByteBlock tallyPayload(std::uint8_t gpoutbyte, bool recording) {
    return ByteBlock{recordTally(gpoutbyte, recording)};
}

ByteBlock clockBytes(const QDateTime& when) {
    const QDate date = when.date();
    const QTime time = when.time();
    // Qt counts Monday 1 to Sunday 7; the unit counts from Sunday.
    const int dayOfWeek = date.dayOfWeek() % 7 + 1;
    // The remainder above turns Qt's Sunday, 7, into 1 and its Saturday, 6, into 7.
    return ByteBlock{qxsr::int2bcd(time.hour()),   qxsr::int2bcd(time.minute()),
                     qxsr::int2bcd(time.second()), qxsr::int2bcd(date.year()),
                     qxsr::int2bcd(date.month()),  qxsr::int2bcd(date.day()),
                     qxsr::int2bcd(dayOfWeek)};
}

} // namespace kestrane::capture
