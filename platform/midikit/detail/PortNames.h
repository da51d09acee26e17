#pragma once

#include <QString>

namespace kestrane::midikit::detail {

// How RtMidi names a port of each service, taken apart into the client's
// name (the endpoint's model) and the port's own name.
struct PortName {
    QString model;
    QString name;
};

enum class NameStyle {
    Jack, // "client:port"
    Alsa, // "client:port 128:0", the sequencer address behind a blank
};

PortName splitPortName(const QString& full, NameStyle style);

// Whether a port belongs to one of this process's own RtMidi clients, which
// all go by `ownClient` (JACK makes a second client of the same name unique
// by appending "-01", "-02", ...).
bool isOwnPort(const QString& model, const QString& ownClient, NameStyle style);

} // namespace kestrane::midikit::detail
