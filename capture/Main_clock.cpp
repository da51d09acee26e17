#include "capture/Main.h"

// The unit's clock, its record-timecode source and the standard display.

void Main::dispstd(int) {}

void Main::setltc() {}

void Main::tod2vmcn() {}
