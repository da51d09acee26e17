#pragma once

// Module midisr: the device protocol of the unit.
#include "midisr_commands.h"
#include "midisr_decode.h"
#include "midisr_frame.h"
#include "midisr_host.h"
#include "midisr_state.h"
#include "midisr_sysx.h"
