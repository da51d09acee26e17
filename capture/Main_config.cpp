#include "capture/Main.h"

// The Config page: the unit's configuration, read and written.

void Main::updconf() {}
