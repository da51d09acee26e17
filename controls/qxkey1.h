#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

// The timecode display: one line of text in a rounded field, with one
// character cell highlighted as a typing cursor. It draws into an off-screen
// picture that reaches the screen in one copy, and its setters draw at once.
// Windows read and write the public fields directly; a direct write shows at
// the next drawing.
//
// Open: as with the push key, the owning window calls open() during its own
// open sequence, or the display opens on its first show.
class qxkey1 : public QWidget {
    Q_OBJECT

public:
    explicit qxkey1(QWidget* parent = nullptr);

    QColor litcolor{0x00, 0xFF, 0x40};
    QColor offcolor{0xD0, 0xD0, 0xD0};
    bool lit = false;
    QString caption = QStringLiteral("Caption");
    // "System" stands for the application's own font.
    QString Textfont = QStringLiteral("tahoma");
    QColor TextLitcolor{0x00, 0x00, 0x00};
    QColor TextOffColor{0x00, 0x00, 0x00};
    int textsize = 12;
    bool Bold = true;
    bool underline = false;
    bool Italic = false;
    // Every drawing sets it from the height before it is used.
    int deltay = -5;
    bool highlight = false;
    int kursor = 0;

    // Sets textsize from the height; runs only the first time.
    void open();
    bool isOpen() const { return opened; }

    // Draws the whole display now.
    virtual void redraw();
    virtual void setcaption(const QString& text);
    virtual void setkursor(int n);

    // The font the caption is drawn in, with the current settings; narrowed
    // when the caption would be wider than the ten and a half cursor cells.
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QImage drawPicture();

    bool opened = false;
    bool painting = false;
};
