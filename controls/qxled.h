#pragma once

#include "controls/FilledShape.h"

// The program's LED: an oval whose fill colour is its whole state.
class qxled : public kestrane::FilledShape {
    Q_OBJECT

public:
    explicit qxled(QWidget* parent = nullptr);

    QColor litcolor{0x00, 0xFF, 0x00};

    virtual void Setlit(bool flag);

protected:
    void paintEvent(QPaintEvent* event) override;
};
