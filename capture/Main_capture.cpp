#include "capture/Main.h"

// Capture, recording and marks.

void Main::addgpo(const QString&, const QString&, const QString&) {}
