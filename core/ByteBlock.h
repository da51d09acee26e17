#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/OutOfBounds.h"

namespace kestrane {

// A resizable block of bytes: every MIDI message, packed payload and command
// travels in one. Every access is checked; an index outside the block throws
// OutOfBounds, so nothing ever reads or writes past it.
class ByteBlock {
public:
    ByteBlock() = default;
    explicit ByteBlock(int size);
    ByteBlock(std::initializer_list<std::uint8_t> bytes);
    ByteBlock(const std::uint8_t* data, std::size_t size);

    int size() const { return static_cast<int>(bytes_.size()); }
    bool empty() const { return bytes_.empty(); }

    // Grows with zero bytes or cuts off the tail.
    void resize(int size);

    // Checked inline, since every decoded byte comes through here; only the
    // throw is out of line.
    std::uint8_t at(int index) const {
        if (!inside(index)) [[unlikely]]
            outside();
        return bytes_[static_cast<std::size_t>(index)];
    }
    void set(int index, std::uint8_t value) {
        if (!inside(index)) [[unlikely]]
            outside();
        bytes_[static_cast<std::size_t>(index)] = value;
    }

    // Raw bytes for handing a whole message to a transport.
    const std::uint8_t* data() const { return bytes_.data(); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    friend bool operator==(const ByteBlock&, const ByteBlock&) = default;

private:
    // One unsigned comparison also catches a negative index.
    bool inside(int index) const {
        return static_cast<std::size_t>(static_cast<unsigned>(index)) < bytes_.size();
    }
    [[noreturn]] static void outside();

    std::vector<std::uint8_t> bytes_;
};

} // namespace kestrane
