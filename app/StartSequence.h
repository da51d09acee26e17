#pragma once

class App;

namespace kestrane {

// Every module's state back to its start value.
void resetModuleState();

// Runs the start routine on the freshly made application object: registers the
// file types, gives the application its menu bar, installs the "Midi" menu
// handler and the windows the protocol talks to, loads the settings and only
// then creates and shows the main window, whose controls read those settings
// while they open.
void startKestrane(App& app);

// Deletes the windows while the application object still exists.
void stopKestrane();

} // namespace kestrane
