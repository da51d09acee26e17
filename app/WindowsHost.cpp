#include "WindowsHost.h"

#ifdef KESTRANE_HAVE_MIDI_WINDOW
#include "midiio.h"
#endif
#ifdef KESTRANE_HAVE_MAIN_WINDOW
#include "Main.h"
#endif

namespace kestrane {

// Each call goes through the window's accessor, as every user of a window does.

void WindowsHost::insertInputLine([[maybe_unused]] const QString& line) {
#ifdef KESTRANE_HAVE_MIDI_WINDOW
    midiio::instance()->insertInputLine(line);
#endif
}

bool WindowsHost::inputListVisible() const {
#ifdef KESTRANE_HAVE_MIDI_WINDOW
    return midiio::instance()->inputListVisible();
#else
    return false;
#endif
}

bool WindowsHost::fvisible() const {
#ifdef KESTRANE_HAVE_MIDI_WINDOW
    return midiio::instance()->fvisible();
#else
    return false;
#endif
}

void WindowsHost::outlong([[maybe_unused]] ByteBlock block) {
#ifdef KESTRANE_HAVE_MIDI_WINDOW
    midiio::instance()->outlong(std::move(block));
#endif
}

void WindowsHost::addgpo(const QString&, const QString&, const QString&) {}

void WindowsHost::updconf() {}

void WindowsHost::dispstd(int) {}

QString WindowsHost::tcpozCaption() const {
    return {};
}

void WindowsHost::setTcpozCaption(const QString&) {}

} // namespace kestrane
