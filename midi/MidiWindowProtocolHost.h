#pragma once

#include "protocol/midisr_host.h"

namespace kestrane {

// The device protocol's view of the MIDI window: its input list, shown flag
// and send entry, each reached through the window's accessor.
class MidiWindowProtocolHost : public midisr::MidiWindowHost {
public:
    void insertInputLine(const QString& line) override;
    bool inputListVisible() const override;
    bool fvisible() const override;
    void outlong(ByteBlock block) override;
};

} // namespace kestrane
