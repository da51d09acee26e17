#include "controls/keybd.h"

#include "controls/WindowPosition.h"
#include "controls/qxkey.h"
#include "controls/qxkey1.h"
#include "core/ErrorGuard.h"
#include "core/OutOfBounds.h"
#include "core/SingleWindow.h"
#include "core/config.h"
#include "core/qxsr.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

#include <string>

namespace {

const QString kPositionName = QStringLiteral("k1");
const QString kZero = QStringLiteral("00:00:00:00");

kestrane::SingleWindow<keybd>& theWindow() {
    static kestrane::SingleWindow<keybd> window;
    return window;
}

std::function<void(const QString&)>& conformOperation() {
    static std::function<void(const QString&)> operation;
    return operation;
}

} // namespace

keybd* keybd::instance() {
    return theWindow().get([] { return new keybd(); }, [](keybd* w) { w->opened(); });
}

bool keybd::exists() {
    return theWindow().exists();
}

void keybd::destroyInstance() {
    theWindow().destroy();
}

void keybd::setConformOperation(std::function<void(const QString&)> conform) {
    conformOperation() = std::move(conform);
}

keybd::~keybd() = default;

QPushButton* keybd::numk(int index) const {
    if (index < 0 || index >= kDigitKeys)
        throw kestrane::OutOfBounds("numk index " + std::to_string(index));
    return numk_[static_cast<std::size_t>(index)];
}

void keybd::opened() {
    kestrane::guard([&] {
        // Controls open before their window.
        poz_->open();
        kabort_->open();
        kok_->open();

        kestrane::WidgetWindowPosition position(this);
        config::getwindowpoz(position, kPositionName);
        for (int i = 0; i < kDigitKeys; ++i)
            numk_[static_cast<std::size_t>(i)]->setText(QString(QChar('0' + i)));
        poz_->highlight = true;
        poz_->offcolor = QColor(0xFF, 0xFF, 0xFF);
        kabort_->setcolor(QStringLiteral("red"));
        kabort_->lit = true;
        kok_->lit = true;
        // The keys computed 17 from their height when they opened.
        kok_->textsize = 12;
        kabort_->textsize = 12;
        kabort_->setcaption(QStringLiteral("Abort"));
        kok_->setcaption(QStringLiteral("OK"));
        poz_->setcaption(kZero);
    });
}

// Each time the keypad comes to the front the operator starts at the minutes,
// on the text typed last.
void keybd::activated() {
    kestrane::guard([&] {
        cursor = 3;
        poz_->setkursor(3);
        poz_->setFocus(Qt::ActiveWindowFocusReason);
    });
}

bool keybd::event(QEvent* event) {
    const bool result = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate)
        activated();
    return result;
}

void keybd::closeEvent(QCloseEvent* event) {
    // Without a close box the window system may still ask; the keypad closes
    // only when the program quits, and then keeps its place for the next run.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    event->accept();
    kestrane::guard([&] {
        const kestrane::WidgetWindowPosition position(this);
        config::putwindowpoz(position, kPositionName);
    });
}

bool keybd::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const QString key = keyText(*static_cast<QKeyEvent*>(event));
        kestrane::guard([&] { kdown(key); });
    }
    // Key-downs are never consumed here.
    return QWidget::eventFilter(watched, event);
}

QString keybd::keyText(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QString(QChar(13));
    case Qt::Key_Escape:
        return QString(QChar(27));
    case Qt::Key_Left:
        return QString(QChar(28));
    case Qt::Key_Right:
        return QString(QChar(29));
    case Qt::Key_Up:
        return QString(QChar(30));
    case Qt::Key_Down:
        return QString(QChar(31));
    default:
        return event.text();
    }
}

void keybd::inckursor() {
    ++cursor;
    // Separators at 2, 5 and 8 are stepped over; 10 is the last frame digit.
    if (cursor == 2 || cursor == 5 || cursor == 8)
        ++cursor;
    else if (cursor == 11)
        cursor = 10;
    poz_->setkursor(cursor);
}

void keybd::deckursor() {
    --cursor;
    if (cursor == -1)
        cursor = 0;
    else if (cursor == 2 || cursor == 5 || cursor == 8)
        --cursor;
    poz_->setkursor(cursor);
}

void keybd::addkey(const QString& key) {
    const QString t = poz_->caption;
    poz_->setcaption(t.left(cursor) + key + t.mid(cursor + 1, 11));
    inckursor();
}

void keybd::decpoz1() {
    poz_->setcaption(qxsr::dectcstr(poz_->caption));
}

void keybd::incpoz1() {
    poz_->setcaption(qxsr::inctcstr(poz_->caption));
}

void keybd::kdown(const QString& key) {
    if (key.isEmpty())
        return;
    const char16_t code = key.at(0).unicode();
    switch (code) {
    case 13:
        kok1();
        break;
    case 27:
        hide();
        break;
    case 28:
        deckursor();
        break;
    case 29:
        inckursor();
        break;
    case 30:
        incpoz1();
        break;
    case 31:
        decpoz1();
        break;
    default:
        // One digit replaces one character, so the text keeps its length even
        // when a key press delivers more than one character.
        if (code >= u'0' && code <= u'9')
            addkey(key.left(1));
        break;
    }
}

void keybd::kok1() {
    hide();
    const QString text = poz_->caption;
    if (conformOperation())
        conformOperation()(text);
}

void keybd::numk_action(int index) {
    kestrane::guard([&] { addkey(QString(QChar('0' + index))); });
}

void keybd::decpoz_action() {
    kestrane::guard([&] { decpoz1(); });
}

void keybd::BevelButton4_action() {
    kestrane::guard([&] {
        cursor = 0;
        // Written directly: when the text already reads 00:00:00:00 the
        // display shows the cell at 0 only at its next drawing.
        poz_->kursor = 0;
        poz_->setcaption(kZero);
    });
}

void keybd::incpoz_action() {
    kestrane::guard([&] { incpoz1(); });
}

void keybd::BevelButton6_action() {
    kestrane::guard([&] {
        deckursor();
        poz_->redraw();
    });
}

void keybd::BevelButton7_action() {
    kestrane::guard([&] { inckursor(); });
}

void keybd::kabort_mousedown1() {
    kestrane::guard([&] { hide(); });
}

void keybd::kok_mousedown1() {
    kestrane::guard([&] { kok1(); });
}
