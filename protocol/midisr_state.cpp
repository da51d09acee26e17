/*
 * Holds the one State; reset assigns into it, so references from state() stay valid.
 */
#include "protocol/midisr_state.h"

namespace midisr {

namespace {
State current;
}

State& state() {
    return current;
}

void reset() {
    current = State{};
}

} // namespace midisr
