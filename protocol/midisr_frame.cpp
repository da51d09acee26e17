#include "protocol/midisr_frame.h"

#include <algorithm>
#include <string>

#include "protocol/midisr_host.h"
#include "protocol/midisr_state.h"

namespace midisr {

void midi8bit(kestrane::ByteBlock& block) {
    const int n = block.at(4);
    const int groups = n / 7 + (n % 7 != 0 ? 1 : 0);
    const int length = n + groups + 6;
    // Refuse before moving anything, so a short block never leaves a half-packed message.
    if (block.size() < length)
        throw kestrane::OutOfBounds("midi8bit: a message of " + std::to_string(length) +
                                    " bytes does not fit a block of " +
                                    std::to_string(block.size()));

    block.set(0, 0xF0);
    block.set(1, 0x7E);
    block.set(2, state().midiidbyte);

    // Each group moves up by its index; last group first and each group from
    // its top byte down, so no payload byte is overwritten before it moved.
    for (int i = groups - 1; i >= 1; --i) {
        const int k = std::min(7, n - 7 * i);
        for (int j = k - 1; j >= 0; --j)
            block.set(5 + 8 * i + j, block.at(5 + 7 * i + j));
    }
    for (int i = 0; i < groups; ++i)
        h82m7(block, 5 + 8 * i, std::min(7, n - 7 * i));

    block.set(n + groups + 5, 0xF7);
    block.resize(length);
    midiWindow().outlong(block);
}

void h82m7(kestrane::ByteBlock& block, int start, int k) {
    std::uint8_t bits = 0;
    for (int j = 0; j < k; ++j) {
        bits = static_cast<std::uint8_t>(bits << 1);
        const std::uint8_t b = block.at(start + j);
        if (b & 0x80) {
            block.set(start + j, b & 0x7F);
            bits |= 1;
        }
    }
    block.set(start + k, bits);
}

void m7h8(kestrane::ByteBlock& block, int k, int source, int target) {
    if (source + k >= block.size())
        return;
    const std::uint8_t top = block.at(source + k);
    for (int j = 0; j < k; ++j) {
        const int shift = k - 1 - j;
        const bool high = shift < 8 && ((top >> shift) & 1);
        block.set(target + j, block.at(source + j) | (high ? 0x80 : 0x00));
    }
}

void m72h8(kestrane::ByteBlock& block) {
    int n = block.at(4);
    int source = 5;
    int target = 5;
    while (n >= 8) {
        m7h8(block, 7, source, target);
        source += 8;
        target += 7;
        n -= 7;
    }
    if (n > 0)
        m7h8(block, n, source, target);
}

} // namespace midisr
