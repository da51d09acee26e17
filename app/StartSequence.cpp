#include "StartSequence.h"

#include "App.h"
#include "ErrorGuard.h"
#include "FileTypes1.h"
#include "MenuBar1.h"
#include "WindowsHost.h"
#include "config.h"
#include "midiio.h"
#include "midisr_host.h"
#include "midisr_state.h"
#include "qxsr.h"

#include "Main.h"
#include "MainWindowCalls.h"

namespace kestrane {

namespace {

WindowsHost& windowsHost() {
    static WindowsHost host;
    return host;
}

// The File items call the main window's handlers once the window has them;
// until then they are connected to nothing.
void connectFileItems(MenuBar1* bar) {
    if constexpr (!mainwindow::hasFileHandlers<Main>())
        return;
    const auto call = [bar](QAction* item, void (*op)(Main*)) {
        QObject::connect(item, &QAction::triggered, bar,
                         [op] { guard([op] { op(Main::instance()); }); });
    };
    call(bar->Filesavegpo, [](Main* w) { mainwindow::savegpo(w); });
    call(bar->FileLoadGPO, [](Main* w) { mainwindow::loadgpo(w); });
    call(bar->FileSaveEDL, [](Main* w) { mainwindow::saveedl(w); });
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
    app.setViewMidiHandler([] { midiio::instance()->setvisible(true); });

    midisr::setHost(&windowsHost());
    midiio::setMidiStatusOperation([] { mainwindow::setmidiok(Main::instance()); });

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
    midiio::setMidiStatusOperation(nullptr);
    midisr::setHost(nullptr);
    MenuBar1::destroyInstance();
}

} // namespace kestrane
