#include "capture/Main.h"

// Opening and closing, the MIDI status, camera and project names.

void Main::setmidiok() {}
