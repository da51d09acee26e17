#pragma once

#include <QString>

#include "core/ByteBlock.h"

namespace midisr {

// What the device protocol needs of the windows, split by the window that
// answers it. The start sequence installs both; tests fake one or both. The
// protocol never sees a widget. The MIDI window reaches the main window
// through the main window's part too, since it may not see that window.

// The MIDI window's part: its input list and its send entry.
class MidiWindowHost {
public:
    virtual ~MidiWindowHost() = default;
    // Inserts one line as row 0 of the input list eListin.
    virtual void insertInputLine(const QString& line) = 0;
    // The input list's own visible property, not the window's.
    virtual bool inputListVisible() const = 0;
    // The window's shown flag fvisible.
    virtual bool fvisible() const = 0;
    // The window's send entry: logs, loops back or sends the whole block.
    virtual void outlong(kestrane::ByteBlock block) = 0;
};

// The main window's part: captures, the configuration page, the timecode
// display, and the MIDI status that the MIDI window refreshes.
class MainWindowHost {
public:
    virtual ~MainWindowHost() = default;
    virtual void addgpo(const QString& camera, const QString& reader, const QString& tod) = 0;
    virtual void updconf() = 0;
    // rate: the MIDI time code rate code 0 to 3.
    virtual void dispstd(int rate) = 0;
    // Caption of the reader timecode label tcpoz.
    virtual QString tcpozCaption() const = 0;
    virtual void setTcpozCaption(const QString& caption) = 0;
    // The MIDI status key follows the MIDI window's two open keys.
    virtual void setmidiok() = 0;
};

// Install the windows' implementations; nullptr removes one. The protocol
// does not own them.
void setMidiWindowHost(MidiWindowHost* host);
void setMainWindowHost(MainWindowHost* host);

// The installed hosts; until one is installed, a host that ignores every call
// and answers false and empty, so early input never reaches a missing window.
MidiWindowHost& midiWindow();
MainWindowHost& mainWindow();

} // namespace midisr
