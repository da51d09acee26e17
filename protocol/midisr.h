#pragma once

// Module midisr: the device protocol of the unit.
#include "protocol/midisr_commands.h"
#include "protocol/midisr_decode.h"
#include "protocol/midisr_frame.h"
#include "protocol/midisr_host.h"
#include "protocol/midisr_state.h"
#include "protocol/midisr_sysx.h"
