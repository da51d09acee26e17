/*
 * Swallows space bar presses sent to the watched object; key releases and other events go on as
 * usual.
 */
#include "controls/SpaceBarMarksOnly.h"

#include <QEvent>
#include <QKeyEvent>

namespace kestrane {

bool SpaceBarMarksOnly::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space)
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace kestrane
