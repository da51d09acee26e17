#include "capture/Main.h"

// Capture files (GPO): saving and loading the capture list.

void Main::savegpo() {}

void Main::loadgpo() {}
