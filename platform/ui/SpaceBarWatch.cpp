/*
 * Keeps one flag in step with the space bar: a press sets it, and a release or the application's
 * loss of focus clears it.
 */
#include "platform/ui/SpaceBarWatch.h"

#include <QKeyEvent>

namespace kestrane::ui {

SpaceBarWatch::SpaceBarWatch(QObject* parent) : QObject(parent) {}

bool SpaceBarWatch::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeat can send release events while the key is still held, so repeated events are
        // left out.
        if (key->key() == Qt::Key_Space && !key->isAutoRepeat())
            down = event->type() == QEvent::KeyPress;
        break;
    }
    case QEvent::ApplicationDeactivate:
        // A release while another program has the keyboard never reaches us.
        down = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kestrane::ui
