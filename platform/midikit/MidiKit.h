#pragma once

// The MIDI kit: a client of the machine's MIDI service with its ports,
// sources and destinations, packet lists and long-message sends.
#include "MidiBackend.h"
#include "MidiClient.h"
#include "MidiEndpoint.h"
#include "MidiError.h"
#include "MidiLoss.h"
#include "MidiObject.h"
#include "MidiPacket.h"
#include "MidiPort.h"
#include "MidiProperty.h"
#include "SysexSendRequest.h"
