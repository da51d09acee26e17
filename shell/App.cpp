#include "shell/App.h"

#include "core/ErrorGuard.h"
#include "core/config.h"
#include "platform/ui/UiServices.h"

App::App(int& argc, char** argv) : QApplication(argc, argv) {}

App* App::instance() {
    return qobject_cast<App*>(QCoreApplication::instance());
}

void App::open() {
    kestrane::guard(
        [] { config::initconfig("vorlap2", kestrane::ui::services().applicationFolder()); });
}

bool App::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        kestrane::reportCurrentException();
        return true;
    }
}

void App::viewMidi() {
    kestrane::guard([this] {
        if (viewMidiHandler)
            viewMidiHandler();
    });
}

void App::setViewMidiHandler(std::function<void()> handler) {
    viewMidiHandler = std::move(handler);
}

void App::installErrorReporter() {
    kestrane::setOutOfBoundsReporter(
        [](const QString& text) { kestrane::ui::services().messageBox(text); });
}
