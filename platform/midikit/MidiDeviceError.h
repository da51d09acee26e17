#pragma once

namespace kestrane::midikit {

// Error numbers that the device objects (MidiDevices and its input and output
// devices) leave in Lasterror() after each call; 0 is success. They are
// mapped from what the MIDI services report:
//
//   what happened                                           Lasterror
//   ------------------------------------------------------  ---------
//   success                                                  0
//   the output device is already open in another device      1  kDeviceOutputInUse
//     object of this program (or in this one)
//   the device ID is outside the list as last counted, or    2  kDeviceNotFound
//     the service no longer has the port
//     (kMidiErrorInvalidIndex, kMidiErrorEndpointGone)
//   the input device is already open in another device       4  kDeviceInputInUse
//     object of this program (or in this one)
//   Start, SendData or Close on a device that is not open    5  kDeviceNotOpen
//     (kMidiErrorInvalidObject)
//   no MIDI service answers at all (kMidiErrorNoService)     6  kDeviceNoService
//   the service refused the call: driver or server error,    7  kDeviceServiceError
//     a send path full of earlier data (kMidiErrorService
//     and every other code of the kit)
//   a buffer size below 1, or an empty block to send         11 kDeviceInvalidParameter
//
// Positive codes that a test makes the virtual service report pass through
// unchanged. The services share a port between any number of connections;
// a device is exclusive within this program only, as a user of devices
// expects one open object per device.
enum MidiDeviceErrorCode : int {
    kDeviceNoError = 0,
    kDeviceOutputInUse = 1,
    kDeviceNotFound = 2,
    kDeviceInputInUse = 4,
    kDeviceNotOpen = 5,
    kDeviceNoService = 6,
    kDeviceServiceError = 7,
    kDeviceInvalidParameter = 11,
};

// The device code for a result code of a MIDI service (MidiError.h).
int deviceErrorFor(int serviceCode);

} // namespace kestrane::midikit
