#include "App.h"
#include "ErrorGuard.h"
#include "StartSequence.h"
#include "UiServices.h"

int main(int argc, char** argv) {
    kestrane::resetModuleState();
    App app(argc, argv);
    App::installErrorReporter();
    // The space-bar watch goes onto the application object before any event.
    kestrane::ui::services();
    kestrane::startKestrane(app);
    int result = 0;
    kestrane::guard([&] { result = app.exec(); });
    kestrane::stopKestrane();
    kestrane::resetModuleState();
    return result;
}
