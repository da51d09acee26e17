// Any payload that fits the command block must come back unchanged from
// packing and unpacking, with every byte inside the frame below 80.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/ByteBlock.h"
#include "fuzz/CountingHost.h"
#include "protocol/midisr_frame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kestrane::fuzz::CountingHost host;
    const int n = static_cast<int>(std::min<std::size_t>(size, 29));
    kestrane::ByteBlock block(40);
    block.set(3, 0x2F);
    block.set(4, static_cast<std::uint8_t>(n));
    for (int i = 0; i < n; ++i)
        block.set(5 + i, data[i]);
    midisr::midi8bit(block);

    if (host.sent != 1)
        std::abort();
    kestrane::ByteBlock message = host.lastSent;
    const int groups = (n + 6) / 7;
    if (message.size() != n + groups + 6 || message.at(0) != 0xF0 ||
        message.at(message.size() - 1) != 0xF7)
        std::abort();
    for (int i = 1; i < message.size() - 1; ++i)
        if (message.at(i) >= 0x80)
            std::abort();

    midisr::m72h8(message);
    for (int i = 0; i < n; ++i)
        if (message.at(5 + i) != data[i])
            std::abort();

    // Arbitrary bytes as a received message: unpacking stays inside the block.
    kestrane::ByteBlock received(data, size);
    try {
        midisr::m72h8(received);
    } catch (const kestrane::OutOfBounds&) {
        if (size >= 5)
            std::abort(); // only a block without byte 4 may throw
    }
    if (received.size() != static_cast<int>(size))
        std::abort();
    return 0;
}
