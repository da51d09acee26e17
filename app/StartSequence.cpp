#include "StartSequence.h"

#include "App.h"
#include "FileTypes1.h"
#include "MenuBar1.h"
#include "WindowsHost.h"
#include "config.h"
#include "midisr_host.h"
#include "midisr_state.h"
#include "qxsr.h"

#ifdef KESTRANE_HAVE_MIDI_WINDOW
#include "midiio.h"
#endif
#ifdef KESTRANE_HAVE_MAIN_WINDOW
#include "Main.h"
#endif

namespace kestrane {

namespace {
WindowsHost& windowsHost() {
    static WindowsHost host;
    return host;
}
} // namespace

void resetModuleState() {
    config::resetState();
    qxsr::resetState();
    midisr::reset();
}

void startKestrane(App& app) {
    FileTypes1::GPO();
    FileTypes1::EDL();

    MenuBar1* bar = MenuBar1::instance();

    QObject::connect(bar->viewMidi, &QAction::triggered, &app, &App::viewMidi);
#ifdef KESTRANE_HAVE_MIDI_WINDOW
    app.setViewMidiHandler([] { midiio::instance()->setvisible(true); });
#endif
    midisr::setHost(&windowsHost());

    // Loaded before the main window exists: its controls and the MIDI window
    // restore their values while they open, and the MIDI window's port set-up
    // stores a value, which would write out an almost empty table otherwise.
    app.open();

#ifdef KESTRANE_HAVE_MAIN_WINDOW
    Main::instance()->show();
#endif
}

void stopKestrane() {
#ifdef KESTRANE_HAVE_MAIN_WINDOW
    Main::destroyInstance();
#endif
#ifdef KESTRANE_HAVE_MIDI_WINDOW
    midiio::destroyInstance();
#endif
    midisr::setHost(nullptr);
    MenuBar1::destroyInstance();
}

} // namespace kestrane
