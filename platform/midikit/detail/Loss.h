#pragma once

namespace kestrane::midikit::detail {

// Safe from any thread.
void countLostData();
void countLostEvent();

} // namespace kestrane::midikit::detail
