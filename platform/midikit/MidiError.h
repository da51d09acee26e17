#pragma once

namespace kestrane::midikit {

// Error numbers left in an object's Lasterror() by each call; 0 is success.
// Tests on the virtual backend may inject any other number.
enum MidiErrorCode : int {
    kMidiNoError = 0,
    // No MIDI service could be reached at all: nothing compiled in.
    kMidiErrorNoService = -1,
    // A call on an object that was not created, or with a missing (null) argument.
    kMidiErrorInvalidObject = -2,
    // The endpoint was listed once but the service no longer has it.
    kMidiErrorEndpointGone = -3,
    // A send request whose Length is negative or larger than its Data.
    kMidiErrorInvalidLength = -4,
    // The service refused the call (driver or system error).
    kMidiErrorService = -5,
    // An index outside the current list of sources or destinations.
    kMidiErrorInvalidIndex = -6,
    // No object with that unique ID.
    kMidiErrorNotFound = -7,
};

} // namespace kestrane::midikit
