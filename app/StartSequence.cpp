/*
 * Brings the windows up and takes them down around the application's event loop. startKestrane
 * wires the menu items, the protocol hosts and the conform callback before it opens the
 * application and creates Main; stopKestrane destroys the windows and then clears the hooks. Both
 * hosts are function-local statics, so the pointers handed to midisr do not dangle while the
 * program runs.
 */
#include "app/StartSequence.h"

#include "core/ErrorGuard.h"
#include "core/FileTypes1.h"
#include "core/config.h"
#include "core/qxsr.h"
#include "midi/midiio.h"
#include "protocol/midisr_host.h"
#include "protocol/midisr_state.h"
#include "shell/App.h"
#include "shell/MenuBar1.h"

#include "capture/Main.h"
#include "capture/MainProtocolHost.h"
#include "controls/keybd.h"
#include "midi/MidiWindowProtocolHost.h"

namespace kestrane {

namespace {

MidiWindowProtocolHost& midiWindowHost() {
    static MidiWindowProtocolHost host;
    return host;
}

MainProtocolHost& mainWindowHost() {
    static MainProtocolHost host;
    return host;
}

void connectFileItems(MenuBar1* bar) {
    const auto call = [bar](QAction* item, void (Main::*op)()) {
        // The bar is the context object, so these connections end when it is deleted. Main is
        // looked up at each trigger, not captured.
        QObject::connect(item, &QAction::triggered, bar,
                         [op] { guard([op] { (Main::instance()->*op)(); }); });
    };
    call(bar->Filesavegpo, &Main::savegpo);
    call(bar->FileLoadGPO, &Main::loadgpo);
    call(bar->FileSaveEDL, &Main::saveedl);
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
    // The lambda asks for the MIDI window only when it runs, so installing it creates no window
    // here.
    app.setViewMidiHandler([] { midiio::instance()->setvisible(true); });

    midisr::setMidiWindowHost(&midiWindowHost());
    midisr::setMainWindowHost(&mainWindowHost());
    keybd::setConformOperation([](const QString& text) { Main::instance()->Conform(text); });

    // Loaded before the main window exists: its controls and the MIDI window
    // restore their values while they open, and the MIDI window's port set-up
    // stores a value, which would write out an almost empty table otherwise.
    app.open();

    Main* window = Main::instance();
    if (bar->parentWidget() != window)
        window->attachMenuBar(bar);
    connectFileItems(bar);
}

void stopKestrane() {
    Main::destroyInstance();
    midiio::destroyInstance();
    keybd::destroyInstance();
    keybd::setConformOperation(nullptr);
    midisr::setMidiWindowHost(nullptr);
    midisr::setMainWindowHost(nullptr);
    MenuBar1::destroyInstance();
}

} // namespace kestrane
