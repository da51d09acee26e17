/*
 * Splits full port names at the first colon and recognises this process's own clients by the part
 * before it.
 */
#include "platform/midikit/detail/PortNames.h"

#include <QRegularExpression>

namespace kestrane::midikit::detail {

PortName splitPortName(const QString& full, NameStyle style) {
    QString rest = full;
    if (style == NameStyle::Alsa) {
        // "synth:out 128:0" becomes "synth:out"; a name with no colon of its own would otherwise
        // be split inside the address.
        static const QRegularExpression address(QStringLiteral(" \\d+:\\d+$"));
        rest.remove(address);
    }
    const qsizetype colon = rest.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return {QString(), rest};
    return {rest.left(colon), rest.mid(colon + 1)};
}

bool isOwnPort(const QString& model, const QString& ownClient, NameStyle style) {
    if (model == ownClient)
        return true;
    if (style != NameStyle::Jack || !model.startsWith(ownClient + QLatin1Char('-')))
        return false;
    const QString suffix = model.mid(ownClient.size() + 1);
    // With "kit-7" as own client, "kit-7-01" leaves "01" and matches; "kit-7-" and "kit-7-a" do
    // not.
    bool digits = !suffix.isEmpty();
    for (QChar c : suffix)
        digits = digits && c.isDigit();
    return digits;
}

} // namespace kestrane::midikit::detail
