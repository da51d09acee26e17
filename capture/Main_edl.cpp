#include "capture/Main.h"

// The EDL: building, showing and saving.

void Main::saveedl() {}
