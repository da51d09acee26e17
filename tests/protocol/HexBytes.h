#pragma once

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/ByteBlock.h"

// "F0 7E 7F" as bytes, and back, so cases read like the unit's traffic.
inline kestrane::ByteBlock hexBytes(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::uint8_t> bytes;
    std::string token;
    while (in >> token)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(token, nullptr, 16)));
    return kestrane::ByteBlock(bytes.data(), bytes.size());
}

inline std::string hexText(const kestrane::ByteBlock& block) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t b : block.bytes()) {
        if (!text.empty())
            text += ' ';
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

namespace kestrane {
// Failure messages show blocks as the unit's bytes.
inline void PrintTo(const ByteBlock& block, std::ostream* os) {
    *os << hexText(block);
}
} // namespace kestrane
