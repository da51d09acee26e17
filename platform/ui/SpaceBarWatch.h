#pragma once

#include <QObject>

namespace kestrane::ui {

// Follows the space bar through an application-wide event filter, so its state
// is known whatever widget has the keyboard focus. Events pass on unchanged.
class SpaceBarWatch : public QObject {
public:
    explicit SpaceBarWatch(QObject* parent = nullptr);

    bool isDown() const { return down; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool down = false;
};

} // namespace kestrane::ui
