/*
 * Writes bytes as hexadecimal text: 0x0A 0xFF gives "0AFF".
 */
#include "platform/midikit/HexText.h"

namespace kestrane::midikit {

QString EncodingToHex(const QByteArray& text) {
    return QString::fromLatin1(text.toHex().toUpper());
}

} // namespace kestrane::midikit
