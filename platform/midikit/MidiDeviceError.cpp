/*
 * Translates service result codes into device codes, with unlisted negative ones ending as
 * kDeviceServiceError.
 */
#include "platform/midikit/MidiDeviceError.h"

#include "platform/midikit/MidiError.h"

namespace kestrane::midikit {

int deviceErrorFor(int serviceCode) {
    // The kit's own failures are negative, so positive codes cannot be confused with them: 42
    // stays 42, while -7 becomes 2.
    if (serviceCode > 0)
        return serviceCode;
    switch (serviceCode) {
    case kMidiNoError:
        return kDeviceNoError;
    case kMidiErrorEndpointGone:
    case kMidiErrorInvalidIndex:
    case kMidiErrorNotFound:
        return kDeviceNotFound;
    case kMidiErrorInvalidObject:
        return kDeviceNotOpen;
    case kMidiErrorNoService:
        return kDeviceNoService;
    default:
        return kDeviceServiceError;
    }
}

} // namespace kestrane::midikit
