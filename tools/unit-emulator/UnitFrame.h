#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The unit's side of its message frame, written from the unit's documented
// layout: F0 7E id command n, the n payload bytes packed seven to a group
// with a byte of their top bits after each group, F7.
namespace unitemu {

using Bytes = std::vector<std::uint8_t>;

struct Timecode {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int frames = 0;
};

// MIDI time code rate codes.
enum class Rate { Fps24 = 0, Fps25 = 1, Fps30Drop = 2, Fps30 = 3 };

inline constexpr std::uint8_t kDeviceId = 0x7F;

Bytes pack(const Bytes& payload);
// The payload of a packed run of `n` bytes; nullopt when the bytes end early.
std::optional<Bytes> unpack(const Bytes& packed, std::size_t n);

Bytes unitMessage(std::uint8_t command, const Bytes& payload);

struct UnitMessage {
    std::uint8_t command;
    Bytes payload;
};
// A complete unit message, or nullopt for anything else or a cut message.
std::optional<UnitMessage> parseUnitMessage(const Bytes& message);

std::uint8_t bcd(int value);
// A general-purpose report: one input byte, the outputs and one timecode.
Bytes report6(std::uint8_t inputs, std::uint8_t outputs, const Timecode& tc);
// Sixteen inputs (low byte travels first), the outputs, reader and time of day.
Bytes report11(std::uint16_t inputs, std::uint8_t outputs, const Timecode& reader,
               const Timecode& timeOfDay);
// The eight quarter frames of one time code, pieces 0 to 7, each a message.
std::vector<Bytes> quarterFrames(const Timecode& tc, Rate rate);
Bytes fullTimecode(const Timecode& tc, Rate rate);

} // namespace unitemu
