#pragma once

namespace kestrane::midikit {

// Counts of incoming data the kit dropped since the process started (or the
// last reset), for every port of every client: system-exclusive blocks and
// other events. Both stay 0 while nothing was dropped.
int DataLost();
int EventsLost();
void resetLostCounters();

} // namespace kestrane::midikit
