/*
 * Passes the request to its destination; without one, nothing is sent and Lasterror() becomes
 * kMidiErrorInvalidObject.
 */
#include "platform/midikit/SysexSendRequest.h"

#include "platform/midikit/MidiError.h"

namespace kestrane::midikit {

void SysexSendRequest::Send() {
    lasterror_ = Destination ? Destination->send(Data, Length) : kMidiErrorInvalidObject;
}

} // namespace kestrane::midikit
