// Renders the main window, as the program starts it or with a short show
// logged (--logged-show), into a PNG file.
#include <cstdio>

#include <QByteArray>
#include <QWidget>

#include "app/StartSequence.h"
#include "capture/Main.h"
#include "platform/ui/UiServices.h"
#include "shell/App.h"
#include "tools/screenshot/LoggedShow.h"

int main(int argc, char** argv) {
    const bool logged = argc == 3 && QByteArray(argv[1]) == "--logged-show";
    if (argc != 2 && !logged) {
        std::fprintf(stderr, "usage: %s [--logged-show] FILE.png\n", argv[0]);
        return 2;
    }
    const char* file = argv[argc - 1];
    kestrane::resetModuleState();
    App app(argc, argv);
    App::installErrorReporter();
    kestrane::startKestrane(app);
    app.processEvents();
    if (logged) {
        logShow(Main::instance());
        app.processEvents();
    }
    const bool saved = Main::instance()->grab().save(QString::fromLocal8Bit(file));
    kestrane::stopKestrane();
    if (!saved) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], file);
        return 1;
    }
    return 0;
}
