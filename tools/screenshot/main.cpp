// Renders a window, as the program starts it, into a PNG file: the main
// window; with --keypad the "Rec Start Time" keypad as the Conform key brings
// it up; with --logged-show the main window after a short logged show; with
// --midi-window the MIDI window with lines in its event lists.
#include <cstdio>
#include <cstring>

#include <QPushButton>
#include <QWidget>

#include "app/StartSequence.h"
#include "capture/Main.h"
#include "controls/keybd.h"
#include "platform/ui/UiServices.h"
#include "shell/App.h"
#include "tools/screenshot/LoggedShow.h"
#include "tools/screenshot/MidiWindowShow.h"

int main(int argc, char** argv) {
    const bool keypad = argc == 3 && std::strcmp(argv[1], "--keypad") == 0;
    const bool logged = argc == 3 && std::strcmp(argv[1], "--logged-show") == 0;
    const bool midiWindow = argc == 3 && std::strcmp(argv[1], "--midi-window") == 0;
    if (argc != 2 && !keypad && !logged && !midiWindow) {
        std::fprintf(stderr, "usage: %s [--keypad | --logged-show | --midi-window] FILE.png\n",
                     argv[0]);
        return 2;
    }
    const char* file = argv[argc - 1];
    kestrane::resetModuleState();
    App app(argc, argv);
    App::installErrorReporter();
    kestrane::startKestrane(app);
    QWidget* window = Main::instance();
    if (keypad) {
        Main::instance()->BevelButton1()->click();
        window = keybd::instance();
    }
    if (midiWindow)
        window = showMidiWindow();
    app.processEvents();
    if (logged) {
        logShow(Main::instance());
        app.processEvents();
    }
    const bool saved = window->grab().save(QString::fromLocal8Bit(file));
    kestrane::stopKestrane();
    if (!saved) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], file);
        return 1;
    }
    return 0;
}
