/*
 * Forwards the protocol's calls to two windows and keeps no state of its own. Input lines and sent
 * blocks go to midiio; captures, configuration updates and rates go to Main through templates that
 * do nothing if Main lacks the method.
 */
#include "WindowsHost.h"

#include "midiio.h"

#include <QLabel>

#include "Main.h"
#include "MainWindowCalls.h"

namespace kestrane {

// Each call goes through the window's accessor, as every user of a window does.

void WindowsHost::insertInputLine(const QString& line) {
    midiio::instance()->insertInputLine(line);
}

bool WindowsHost::inputListVisible() const {
    return midiio::instance()->inputListVisible();
}

bool WindowsHost::fvisible() const {
    return midiio::instance()->fvisible();
}

void WindowsHost::outlong(ByteBlock block) {
    midiio::instance()->outlong(std::move(block));
}


void WindowsHost::addgpo(const QString& camera, const QString& reader, const QString& tod) {
    mainwindow::addgpo(Main::instance(), camera, reader, tod);
}

void WindowsHost::updconf() {
    mainwindow::updconf(Main::instance());
}

void WindowsHost::dispstd(int rate) {
    mainwindow::dispstd(Main::instance(), rate);
}

// The label itself holds the caption, so this returns whatever text was last set on it.
QString WindowsHost::tcpozCaption() const {
    return Main::instance()->tcpoz()->text();
}

void WindowsHost::setTcpozCaption(const QString& caption) {
    Main::instance()->tcpoz()->setText(caption);
}


} // namespace kestrane
