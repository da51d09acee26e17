#pragma once

#include <QObject>

class QEvent;

namespace kestrane {

// The space bar is the mark key wherever the keyboard focus is. Installed on
// an item view, this keeps the bar from also opening an editor or changing the
// selection there; an editor that is already open still gets its blanks.
class SpaceBarMarksOnly : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace kestrane
