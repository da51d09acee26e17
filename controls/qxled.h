#pragma once

#include <QColor>
#include <QWidget>

// The program's LED: an oval whose fill colour is its whole state.
class qxled : public QWidget {
    Q_OBJECT

public:
    explicit qxled(QWidget* parent = nullptr);

    QColor litcolor{0x00, 0xFF, 0x00};

    // The oval's own look, as a layout sets it.
    QColor fillColor() const { return fill; }
    void setFillColor(const QColor& color);
    QColor borderColor() const { return border; }
    void setBorderColor(const QColor& color);
    int borderWidth() const { return borderW; }
    void setBorderWidth(int width);

    virtual void Setlit(bool flag);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill{Qt::white};
    QColor border{Qt::black};
    int borderW = 1;
};
