#pragma once

#include "controls/FilledShape.h"

namespace kestrane {

// A filled rectangle with its border on all sides; it shows nothing else and
// takes no input.
class RectangleShape : public FilledShape {
public:
    explicit RectangleShape(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kestrane
