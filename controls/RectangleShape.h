#pragma once

#include <QColor>
#include <QWidget>

namespace kestrane {

// A filled rectangle with a border of its own width and colour on all sides;
// it shows nothing else and takes no input.
class RectangleShape : public QWidget {
public:
    explicit RectangleShape(QWidget* parent = nullptr);

    QColor fillColor() const { return fill_; }
    void setFillColor(const QColor& color);
    QColor borderColor() const { return border_; }
    void setBorderColor(const QColor& color);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_{Qt::white};
    QColor border_{Qt::black};
    int borderWidth_ = 1;
};

} // namespace kestrane
