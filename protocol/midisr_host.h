#pragma once

#include <QString>

#include "ByteBlock.h"

namespace midisr {

// What the device protocol needs of the windows. The MIDI window and the main
// window implement it; the start sequence installs it with setHost. The
// protocol never sees a widget.
class Host {
public:
    virtual ~Host() = default;

    // MIDI window (midiio)
    // Inserts one line as row 0 of the input list eListin.
    virtual void insertInputLine(const QString& line) = 0;
    // The input list's own visible property, not the window's.
    virtual bool inputListVisible() const = 0;
    // The window's shown flag fvisible.
    virtual bool fvisible() const = 0;
    // The window's send entry: logs, loops back or sends the whole block.
    virtual void outlong(kestrane::ByteBlock block) = 0;

    // Main window (Main)
    virtual void addgpo(const QString& camera, const QString& reader, const QString& tod) = 0;
    virtual void updconf() = 0;
    // rate: the MIDI time code rate code 0 to 3.
    virtual void dispstd(int rate) = 0;
    // Caption of the reader timecode label tcpoz.
    virtual QString tcpozCaption() const = 0;
    virtual void setTcpozCaption(const QString& caption) = 0;
};

// Installs the windows' implementation; nullptr removes it. The protocol does
// not own it.
void setHost(Host* host);

// The installed host; until one is installed, a host that ignores every call
// and answers false and empty, so early input never reaches a missing window.
Host& host();

} // namespace midisr
