#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace kestrane::midikit::detail {

// A bridge may split a long system-exclusive message over several JACK
// events; this joins them again and passes every other message on as it
// came. A message cut off by another one, or whose start was never seen, is
// dropped and counted as lost data. Not thread-safe: one thread feeds it.
class SysexJoiner {
public:
    using Deliver = std::function<void(const std::uint8_t* data, std::size_t size)>;

    explicit SysexJoiner(Deliver deliver, std::size_t maxSysex = 1u << 20);

    // `lostBefore`: something was dropped, and counted, just before this
    // event; a message being joined is broken and its rest is dropped too,
    // without counting it again.
    void take(const std::uint8_t* data, std::size_t size, bool lostBefore = false);

private:
    Deliver deliver_;
    const std::size_t maxSysex_;
    std::vector<std::uint8_t> sysex_;
    // Skipping the rest of a message that lost a piece.
    bool skipping_ = false;
};

} // namespace kestrane::midikit::detail
