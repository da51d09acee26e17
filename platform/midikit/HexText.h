#pragma once

#include <QByteArray>
#include <QString>

namespace kestrane::midikit {

// The hexadecimal text of a text's bytes: two upper-case digits per byte,
// nothing between them.
QString EncodingToHex(const QByteArray& text);

} // namespace kestrane::midikit
