/*
 * Cuts the by-value copy of the text down token by token, which is what ends the loop, and keeps
 * the low byte: typed 1F0 gives F0.
 */
#include "midi/TypedString.h"

#include <cstdint>
#include <vector>

#include "core/qxsr.h"
#include "core/textnum.h"

namespace kestrane {

ByteBlock typedStringBytes(QString text) {
    std::vector<std::uint8_t> bytes;
    while (!text.isEmpty()) {
        const QString token = qxsr::splitspace2(text);
        const int value = textInt(QStringLiteral("&h") + token);
        bytes.push_back(static_cast<std::uint8_t>(static_cast<unsigned>(value) & 0xFFu));
    }
    return ByteBlock(bytes.data(), bytes.size());
}

} // namespace kestrane
