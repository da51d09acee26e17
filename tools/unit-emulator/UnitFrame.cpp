/*
 * Turns payloads into the unit's framed messages and back, and builds MIDI time code messages.
 * Reports put timecodes into BCD, then go through unitMessage, which packs the payload so that its
 * bytes stay below 0x80 inside the frame. Parsing checks the frame first and then unpacks, using
 * the length byte to tell where the last group ends. Time code messages skip both packing and BCD
 * and carry plain binary values. The functions share no state.
 */
#include "tools/unit-emulator/UnitFrame.h"

#include <algorithm>

namespace unitemu {

Bytes pack(const Bytes& payload) {
    Bytes out;
    for (std::size_t start = 0; start < payload.size(); start += 7) {
        const std::size_t k = std::min<std::size_t>(7, payload.size() - start);
        // Bits are placed from the group's own size, so a short last group fills the low bits. For
        // example, 81 02 83 has k = 3 and goes out as 01 02 03 05.
        std::uint8_t tops = 0;
        for (std::size_t j = 0; j < k; ++j) {
            const std::uint8_t b = payload[start + j];
            out.push_back(b & 0x7F);
            // The group's first byte owns the highest bit in use.
            if (b & 0x80)
                tops |= static_cast<std::uint8_t>(1u << (k - 1 - j));
        }
        out.push_back(tops);
    }
    return out;
}

std::optional<Bytes> unpack(const Bytes& packed, std::size_t n) {
    Bytes out;
    std::size_t pos = 0;
    while (out.size() < n) {
        const std::size_t k = std::min<std::size_t>(7, n - out.size());
        // The group's k bytes and the top-bit byte after them must all be present before any is
        // read. Bytes beyond the n requested are ignored.
        if (pos + k >= packed.size())
            return std::nullopt;
        const std::uint8_t tops = packed[pos + k];
        for (std::size_t j = 0; j < k; ++j) {
            const bool top = (tops >> (k - 1 - j)) & 1u;
            out.push_back(static_cast<std::uint8_t>(packed[pos + j] | (top ? 0x80 : 0)));
        }
        pos += k + 1;
    }
    return out;
}

Bytes unitMessage(std::uint8_t command, const Bytes& payload) {
    // The length byte counts the payload before packing: a six-byte report carries 6 here but
    // takes seven packed bytes.
    Bytes m{0xF0, 0x7E, kDeviceId, command, static_cast<std::uint8_t>(payload.size())};
    const Bytes packed = pack(payload);
    m.insert(m.end(), packed.begin(), packed.end());
    m.push_back(0xF7);
    return m;
}

std::optional<UnitMessage> parseUnitMessage(const Bytes& message) {
    // Six bytes is the frame with an empty payload, so the fixed positions read below exist. The
    // id in message[2] is not compared, so any id is accepted.
    if (message.size() < 6 || message[0] != 0xF0 || message[1] != 0x7E || message.back() != 0xF7)
        return std::nullopt;
    const std::size_t n = message[4];
    const Bytes packed(message.begin() + 5, message.end() - 1);
    std::optional<Bytes> payload = unpack(packed, n);
    if (!payload)
        return std::nullopt;
    return UnitMessage{message[3], std::move(*payload)};
}

std::uint8_t bcd(int value) {
    // Clamping keeps both digits in one nibble each: 59 gives 0x59, 123 gives 0x99 and negatives
    // give 0.
    value = std::clamp(value, 0, 99);
    return static_cast<std::uint8_t>((value / 10) << 4 | (value % 10));
}

namespace {
void appendBcd(Bytes& out, const Timecode& tc) {
    for (int v : {tc.hours, tc.minutes, tc.seconds, tc.frames})
        out.push_back(bcd(v));
}
} // namespace

Bytes report6(std::uint8_t inputs, std::uint8_t outputs, const Timecode& tc) {
    Bytes payload{inputs, outputs};
    appendBcd(payload, tc);
    return unitMessage(0x2F, payload);
}

Bytes report11(std::uint16_t inputs, std::uint8_t outputs, const Timecode& reader,
               const Timecode& timeOfDay) {
    Bytes payload{static_cast<std::uint8_t>(inputs & 0xFF), static_cast<std::uint8_t>(inputs >> 8),
                  outputs};
    appendBcd(payload, reader);
    appendBcd(payload, timeOfDay);
    return unitMessage(0x2F, payload);
}

std::vector<Bytes> quarterFrames(const Timecode& tc, Rate rate) {
    const int hoursAndRate = (tc.hours & 0x1F) | (static_cast<int>(rate) << 5);
    const int values[4] = {tc.frames, tc.seconds, tc.minutes, hoursAndRate};
    std::vector<Bytes> out;
    for (int piece = 0; piece < 8; ++piece) {
        const int value = values[piece / 2];
        // Even pieces carry the low nibble, odd ones the high. 37 seconds is 0x25, so pieces 2 and
        // 3 send the data bytes 0x25 and 0x32.
        const int nibble = piece % 2 == 0 ? value & 0x0F : (value >> 4) & 0x0F;
        out.push_back({0xF1, static_cast<std::uint8_t>(piece << 4 | nibble)});
    }
    return out;
}

Bytes fullTimecode(const Timecode& tc, Rate rate) {
    return {0xF0,
            0x7F,
            0x7F,
            0x01,
            0x01,
            static_cast<std::uint8_t>((tc.hours & 0x1F) | (static_cast<int>(rate) << 5)),
            static_cast<std::uint8_t>(tc.minutes),
            static_cast<std::uint8_t>(tc.seconds),
            static_cast<std::uint8_t>(tc.frames),
            0xF7};
}

} // namespace unitemu
