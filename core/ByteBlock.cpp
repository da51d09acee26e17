#include "core/ByteBlock.h"

#include <string>

namespace kestrane {

ByteBlock::ByteBlock(int size) : bytes_(size > 0 ? static_cast<std::size_t>(size) : 0, 0) {}

ByteBlock::ByteBlock(std::initializer_list<std::uint8_t> bytes) : bytes_(bytes) {}

ByteBlock::ByteBlock(const std::uint8_t* data, std::size_t size)
    : bytes_(data, data + (data ? size : 0)) {}

void ByteBlock::resize(int size) {
    if (size < 0)
        throw OutOfBounds("ByteBlock: negative size " + std::to_string(size));
    bytes_.resize(static_cast<std::size_t>(size), 0);
}

void ByteBlock::check(int index) const {
    if (index < 0 || index >= size())
        throw OutOfBounds("ByteBlock: index " + std::to_string(index) + " outside a block of " +
                          std::to_string(size()) + " bytes");
}

std::uint8_t ByteBlock::at(int index) const {
    check(index);
    return bytes_[static_cast<std::size_t>(index)];
}

void ByteBlock::set(int index, std::uint8_t value) {
    check(index);
    bytes_[static_cast<std::size_t>(index)] = value;
}

} // namespace kestrane
