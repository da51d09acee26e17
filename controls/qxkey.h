#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QPainter;

// The program's push key: a dark rounded key with a white caption that is at
// the same time a lamp. Windows read and write the public fields directly; a
// direct write shows at the next repaint.
//
// Open: the key opens once, either when its owning window calls open() during
// its own open sequence or, when the window did not, on the key's first show.
// Qt shows children before their window, so on first show the keys open before
// the window's own show handler runs.
class qxkey : public QWidget {
    Q_OBJECT

public:
    explicit qxkey(QWidget* parent = nullptr);

    QColor litcolor{0x00, 0xFF, 0x40};
    bool lit = false;
    QString caption;
    int textsize = 12;
    bool underline = false;
    bool kdown = false;

    // Sets textsize from the height and raises open1; runs only the first time.
    void open();
    bool isOpen() const { return opened; }

    virtual void redraw(QPainter& g);
    virtual void setcaption(const QString& text);
    virtual void setlit(bool flag);
    virtual void setcolor(const QString& name);
    virtual void Toglit();
    virtual void drawring(QPainter& g);

    // Every repaint request of the key goes through here. The flag is the old
    // erase-background switch; Qt composites the parent underneath anyway.
    virtual void Invalidate(bool eraseBackground = false);

signals:
    void action();
    void mouseup1(int x, int y);
    void open1();
    void mousedown1();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool opened = false;
};
