#pragma once

#include <QColor>
#include <QWidget>

namespace kestrane {

// A shape with a fill and a border of its own width and colour: the look that
// the rectangle and the LED share. Subclasses paint the outline.
class FilledShape : public QWidget {
public:
    explicit FilledShape(QWidget* parent = nullptr);

    QColor fillColor() const { return fill_; }
    void setFillColor(const QColor& color);
    QColor borderColor() const { return border_; }
    void setBorderColor(const QColor& color);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int width);

private:
    QColor fill_{Qt::white};
    QColor border_{Qt::black};
    int borderWidth_ = 1;
};

} // namespace kestrane
