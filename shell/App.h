#pragma once

#include <functional>

#include <QApplication>
#include <QDateTime>

// The application object. Handlers run inside kestrane::guard; notify() is the
// last resort that keeps an escaped error out of Qt.
class App : public QApplication {
    Q_OBJECT

public:
    App(int& argc, char** argv);

    // The running application object; nullptr when the program's object is not
    // an App.
    static App* instance();

    // The application's open event: loads the settings file "vorlap2.ini" from
    // the application's folder. Must run before the main window is created.
    void open();

    bool notify(QObject* receiver, QEvent* event) override;

    // Closes every window the program still has, hidden ones included, so
    // their close events run (the keypad stores its position in its own). Qt
    // closes only the windows on screen when the program quits.
    static void closeRemainingWindows();

    // Action of the menu item "viewMidi": shows the MIDI window.
    void viewMidi();
    // The start sequence installs what viewMidi does, once the MIDI window
    // exists in the build.
    void setViewMidiHandler(std::function<void()> handler);

    // The date and time at which this build was configured; the same on every run.
    QDateTime BuildDate() const;

    // Shows the out-of-bounds message through the framework services.
    static void installErrorReporter();

protected:
    // Quitting, by the menu or by closing the main window, closes the
    // remaining windows first.
    bool event(QEvent* event) override;

private:
    std::function<void()> viewMidiHandler;
};
