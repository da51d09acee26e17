#pragma once

// The MIDI kit: a client of the machine's MIDI service with its ports,
// sources and destinations, packet lists and long-message sends; and the
// same ports as numbered input and output devices.
#include "platform/midikit/HexText.h"
#include "platform/midikit/MidiBackend.h"
#include "platform/midikit/MidiClient.h"
#include "platform/midikit/MidiDeviceError.h"
#include "platform/midikit/MidiDevices.h"
#include "platform/midikit/MidiEndpoint.h"
#include "platform/midikit/MidiError.h"
#include "platform/midikit/MidiInputDevice.h"
#include "platform/midikit/MidiLoss.h"
#include "platform/midikit/MidiObject.h"
#include "platform/midikit/MidiOutputDevice.h"
#include "platform/midikit/MidiPacket.h"
#include "platform/midikit/MidiPort.h"
#include "platform/midikit/MidiProperty.h"
#include "platform/midikit/SysexSendRequest.h"
