#include "capture/Main.h"

// Conform: record times moved to the recorder's start time.
