#include "app/StartSequence.h"
#include "core/ErrorGuard.h"
#include "platform/ui/UiServices.h"
#include "shell/App.h"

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
