#include <gtest/gtest.h>

#include "platform/midikit/detail/PortNames.h"

using namespace kestrane::midikit::detail;

namespace {

TEST(PortNames, SplitIntoClientAndPortAsEachServiceWritesThem) {
    struct Case {
        const char* full;
        NameStyle style;
        const char* model;
        const char* name;
    };
    const Case cases[] = {
        {"r7gpx-out:midi_out", NameStyle::Jack, "r7gpx-out", "midi_out"},
        {"a2j:Midi Through [14] (capture): Port-0", NameStyle::Jack, "a2j",
         "Midi Through [14] (capture): Port-0"},
        {"Midi Through:Midi Through Port-0 14:0", NameStyle::Alsa, "Midi Through",
         "Midi Through Port-0"},
        {"UM-ONE:UM-ONE MIDI 1 24:0", NameStyle::Alsa, "UM-ONE", "UM-ONE MIDI 1"},
        // The address alone is not taken for a client name.
        {"nocolon 20:0", NameStyle::Alsa, "", "nocolon"},
        {"nocolon", NameStyle::Jack, "", "nocolon"},
        {":lead", NameStyle::Jack, "", "lead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.full);
        const PortName p = splitPortName(QString::fromUtf8(c.full), c.style);
        EXPECT_EQ(p.model, QString::fromUtf8(c.model));
        EXPECT_EQ(p.name, QString::fromUtf8(c.name));
    }
}

TEST(PortNames, OwnPortsAreThoseOfOurClientName) {
    struct Case {
        const char* model;
        NameStyle style;
        bool own;
    };
    const Case cases[] = {
        {"CoreMIDI-42", NameStyle::Jack, true},     {"CoreMIDI-42-01", NameStyle::Jack, true},
        {"CoreMIDI-42-01", NameStyle::Alsa, false}, {"CoreMIDI-421", NameStyle::Jack, false},
        {"CoreMIDI-42-x1", NameStyle::Jack, false}, {"CoreMIDI-42-", NameStyle::Jack, false},
        {"CoreMIDI-42", NameStyle::Alsa, true},     {"r7gpx-out", NameStyle::Jack, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isOwnPort(QString::fromUtf8(c.model), QStringLiteral("CoreMIDI-42"), c.style),
                  c.own)
            << c.model;
}

} // namespace
