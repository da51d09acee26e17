#pragma once

#include <QCheckBox>

namespace kestrane {

// A check box whose caption wraps onto further lines when the box is too
// narrow for it, instead of being cut off; the whole box takes the click.
class WrappingCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

} // namespace kestrane
