/*
 * Keeps two process-wide atomic counters, so one thread can count a drop while another reads or
 * resets them.
 */
#include "platform/midikit/MidiLoss.h"

#include <atomic>

#include "platform/midikit/detail/Loss.h"

namespace kestrane::midikit {

namespace {
std::atomic<int> dataLost{0};
std::atomic<int> eventsLost{0};
} // namespace

int DataLost() {
    return dataLost.load();
}
int EventsLost() {
    return eventsLost.load();
}

// The counters are cleared one after the other, not in one step.
void resetLostCounters() {
    dataLost = 0;
    eventsLost = 0;
}

void detail::countLostData() {
    ++dataLost;
}
void detail::countLostEvent() {
    ++eventsLost;
}

} // namespace kestrane::midikit
