#pragma once

class Main;

// Logs a short show into the main window as the unit's reports would: camera
// names and a project, recording on, camera changes with their timecodes,
// two marks and a typed comment, recording off, and the EDL made.
void logShow(Main* main);
