#pragma once

#include <array>
#include <functional>

#include <QString>
#include <QWidget>

class QKeyEvent;
class QPushButton;
class qxkey;
class qxkey1;

// The "Rec Start Time" keypad: the operator types the recorder's start time
// as a timecode on its keys or on the keyboard. OK (or Return) hides the
// window and hands the typed text to the conform operation; Abort (or Escape)
// only hides it. Modeless; one instance, created invisible on first use, hidden
// and shown again rather than closed, so the typed text stays between uses.
class keybd : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 182;
    static constexpr int kHeight = 257;
    static constexpr int kDigitKeys = 10;

    // The one keypad, created (and opened, not shown) on first use.
    static keybd* instance();
    // Whether the keypad exists, for callers that must not create it.
    static bool exists();
    // Tests start from a fresh window.
    static void destroyInstance();

    // Where OK hands the typed time: the main window's Conform. The start
    // sequence installs it; the keypad never sees the main window itself.
    static void setConformOperation(std::function<void(const QString&)> conform);

    ~keybd() override;

    // Index in the display text of the character the next typed digit
    // replaces; always a digit position (0, 1, 3, 4, 6, 7, 9 or 10). It hides
    // QWidget::cursor(), which the keypad does not use.
    int cursor = 0;

    qxkey1* poz() const { return poz_; }
    // Members 0 to 9; any other index throws kestrane::OutOfBounds.
    QPushButton* numk(int index) const;
    QPushButton* decpoz() const { return decpoz_; }
    QPushButton* BevelButton4() const { return BevelButton4_; }
    QPushButton* incpoz() const { return incpoz_; }
    QPushButton* BevelButton6() const { return BevelButton6_; }
    QPushButton* BevelButton7() const { return BevelButton7_; }
    qxkey* kabort() const { return kabort_; }
    qxkey* kok() const { return kok_; }

    void inckursor();
    void deckursor();
    // Writes the digit at the cursor and moves the cursor right.
    void addkey(const QString& key);
    // The displayed time one frame earlier or later in the current standard.
    void decpoz1();
    void incpoz1();
    // The keyboard entry: key is the text of one key press (see keyText).
    void kdown(const QString& key);
    // OK: hides the window, then hands the displayed text to the conform operation.
    void kok1();

    // The text of a key press as kdown reads it: Return and Enter 13, Escape
    // 27, the arrows left, right, up and down 28 to 31, any other key its own
    // text.
    static QString keyText(const QKeyEvent& event);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    keybd();
    void layoutControls();
    void connectHandlers();
    // The window's open event.
    void opened();
    // The window's activate event.
    void activated();

    void numk_action(int index);
    void decpoz_action();
    void BevelButton4_action();
    void incpoz_action();
    void BevelButton6_action();
    void BevelButton7_action();
    void kabort_mousedown1();
    void kok_mousedown1();

    qxkey1* poz_ = nullptr;
    std::array<QPushButton*, kDigitKeys> numk_{};
    QPushButton* decpoz_ = nullptr;
    QPushButton* BevelButton4_ = nullptr;
    QPushButton* incpoz_ = nullptr;
    QPushButton* BevelButton6_ = nullptr;
    QPushButton* BevelButton7_ = nullptr;
    qxkey* kabort_ = nullptr;
    qxkey* kok_ = nullptr;
};
