/*
 * Forwards each protocol call to the single Main window, looked up through instance() every time,
 * so no window pointer is held here.
 */
#include "capture/MainProtocolHost.h"

#include <QLabel>

#include "capture/Main.h"

namespace kestrane {

void MainProtocolHost::addgpo(const QString& camera, const QString& reader, const QString& tod) {
    Main::instance()->addgpo(camera, reader, tod);
}

void MainProtocolHost::updconf() {
    Main::instance()->updconf();
}

void MainProtocolHost::dispstd(int rate) {
    Main::instance()->dispstd(rate);
}

// The label's text itself serves as the current timecode; this class keeps no copy.
QString MainProtocolHost::tcpozCaption() const {
    return Main::instance()->tcpoz()->text();
}

void MainProtocolHost::setTcpozCaption(const QString& caption) {
    Main::instance()->tcpoz()->setText(caption);
}

void MainProtocolHost::setmidiok() {
    Main::instance()->setmidiok();
}

} // namespace kestrane
