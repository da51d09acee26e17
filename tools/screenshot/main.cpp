// Renders the main window, as the program starts it, into a PNG file.
#include <cstdio>

#include <QWidget>

#include "app/StartSequence.h"
#include "capture/Main.h"
#include "platform/ui/UiServices.h"
#include "shell/App.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.png\n", argv[0]);
        return 2;
    }
    kestrane::resetModuleState();
    App app(argc, argv);
    App::installErrorReporter();
    kestrane::startKestrane(app);
    app.processEvents();
    const bool saved = Main::instance()->grab().save(QString::fromLocal8Bit(argv[1]));
    kestrane::stopKestrane();
    if (!saved) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
