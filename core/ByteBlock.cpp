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

void ByteBlock::outside() {
    // A broken message reaches here on every decode: a fixed text, nothing built.
    throw OutOfBounds("ByteBlock: index outside the block");
}

} // namespace kestrane
