/*
 * Routes the program's events and handlers so that an exception ends in a report and not in Qt's
 * event loop. A quit event first closes the remaining windows and then goes on to Qt. The settings
 * load, the closing and the menu action each run in their own guard.
 */
#include "shell/App.h"

#include "core/ErrorGuard.h"
#include "core/config.h"
#include "platform/ui/UiServices.h"

#include <QPointer>
#include <QWidget>

#include <vector>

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
        // The failed event counts as handled, so Qt does not pass it on.
        return true;
    }
}

bool App::event(QEvent* event) {
    if (event->type() == QEvent::Quit)
        kestrane::guard([] { closeRemainingWindows(); });
    return QApplication::event(event);
}

void App::closeRemainingWindows() {
    // A close can delete windows or make new ones; the list is taken first
    // and each window looked at only while it still exists.
    std::vector<QPointer<QWidget>> windows;
    // Top-level widgets also include popups, tool tips and dialogs; the type test keeps plain
    // windows only.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowType() == Qt::Window)
            windows.emplace_back(w);
    for (const QPointer<QWidget>& w : windows)
        if (w)
            w->close();
}

void App::viewMidi() {
    kestrane::guard([this] {
        // Calling an empty std::function throws, so before a handler is installed the menu item
        // does nothing.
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
