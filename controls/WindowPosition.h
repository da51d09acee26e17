#pragma once

#include "core/config.h"

class QWidget;

namespace kestrane {

// A top-level window as the settings store sees it. Left and top are those of
// the window's content area, not of its frame, so a stored position comes
// back the same whatever frame the window system draws.
class WidgetWindowPosition : public config::WindowPosition {
public:
    explicit WidgetWindowPosition(QWidget* window) : window_(window) {}

    int left() const override;
    int top() const override;
    void setLeft(int left) override;
    void setTop(int top) override;

private:
    QWidget* window_;
};

} // namespace kestrane
