#include "controls/keybd.h"

#include "controls/qxkey.h"
#include "controls/qxkey1.h"

#include <QApplication>
#include <QFocusFrame>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {

const QColor kKeyLit{0x80, 0xFF, 0x80};
const QString kDesignCaption = QStringLiteral("Caption");

// The keypad opens over the main window: on its screen, or on the primary
// screen while there is none.
QScreen* mainWindowScreen() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w))
            return w->screen();
    return QGuiApplication::primaryScreen();
}

// The small bevel button: black text in the system font, no focus of its own,
// so the keyboard stays with the display. Large captions are bold and 20
// pixels high.
QPushButton* bevel(QWidget* parent, const QString& name, const QString& caption, bool large) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->setDefault(false);
    QFont font = QApplication::font(button);
    if (large) {
        font.setBold(true);
        font.setPixelSize(20);
    }
    button->setFont(font);
    QPalette p = button->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(g, QPalette::ButtonText, Qt::black);
    button->setPalette(p);
    return button;
}

qxkey* pushKey(QWidget* parent, const QString& name) {
    auto* key = new qxkey(parent);
    key->setObjectName(name);
    key->litcolor = kKeyLit;
    key->caption = kDesignCaption;
    key->textsize = 12;
    return key;
}

} // namespace

keybd::keybd() : QWidget(nullptr) {
    setObjectName(QStringLiteral("keybd"));
    // No close box: the keypad closes only when the program quits.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Rec Start Time"));
    // Closing the main window ends the program whatever else is on screen.
    setAttribute(Qt::WA_QuitOnClose, false);
    const QSize size(kWidth, kHeight);
    setFixedSize(size);
    if (QScreen* screen = mainWindowScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size,
                                        screen->availableGeometry()));
    layoutControls();
    connectHandlers();
}

void keybd::layoutControls() {
    BevelButton6_ = bevel(this, QStringLiteral("BevelButton6"), QStringLiteral("<"), true);
    BevelButton6_->setGeometry(10, 10, 25, 28);

    poz_ = new qxkey1(this);
    poz_->setObjectName(QStringLiteral("poz"));
    poz_->setGeometry(40, 10, 103, 28);
    poz_->Textfont = QStringLiteral("System");
    poz_->Bold = true;
    poz_->litcolor = kKeyLit;
    poz_->caption = kDesignCaption;
    poz_->setFocusPolicy(Qt::StrongFocus);
    // The display draws no focus mark of its own; the style draws its ring
    // around it, in the colour of a selection rather than of text.
    auto* ring = new QFocusFrame(this);
    QPalette p = ring->palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::Active, QPalette::Highlight));
    ring->setPalette(p);
    ring->setWidget(poz_);

    BevelButton7_ = bevel(this, QStringLiteral("BevelButton7"), QStringLiteral(">"), true);
    BevelButton7_->setGeometry(148, 10, 25, 28);

    decpoz_ = bevel(this, QStringLiteral("decpoz"), QStringLiteral("-"), true);
    decpoz_->setGeometry(10, 50, 35, 30);
    BevelButton4_ = bevel(this, QStringLiteral("BevelButton4"), QStringLiteral("Reset"), false);
    BevelButton4_->setGeometry(54, 50, 75, 30);
    incpoz_ = bevel(this, QStringLiteral("incpoz"), QStringLiteral("+"), true);
    incpoz_->setGeometry(138, 50, 35, 30);

    // Rows of three from 7 8 9 down to 1 2 3; 0 sits between Abort and OK.
    // The 5 stands one pixel right of the column, as the keypad was drawn.
    struct Place {
        int left, top;
    };
    const std::array<Place, kDigitKeys> places{{
        {67, 217},
        {10, 176},
        {67, 176},
        {125, 176},
        {10, 134},
        {68, 134},
        {125, 134},
        {10, 92},
        {67, 92},
        {125, 92},
    }};
    for (int i = 0; i < kDigitKeys; ++i) {
        QPushButton* key = bevel(this, QStringLiteral("numk"), kDesignCaption, false);
        key->setProperty("index", i);
        const Place& p = places[static_cast<std::size_t>(i)];
        key->setGeometry(p.left, p.top, 45, 30);
        numk_[static_cast<std::size_t>(i)] = key;
    }

    kabort_ = pushKey(this, QStringLiteral("kabort"));
    kabort_->setGeometry(10, 217, 45, 30);
    kok_ = pushKey(this, QStringLiteral("kok"));
    kok_->setGeometry(125, 217, 45, 30);
}

void keybd::connectHandlers() {
    for (int i = 0; i < kDigitKeys; ++i) {
        QPushButton* key = numk_[static_cast<std::size_t>(i)];
        connect(key, &QPushButton::clicked, this, [this, i] { numk_action(i); });
        key->installEventFilter(this);
    }
    connect(decpoz_, &QPushButton::clicked, this, &keybd::decpoz_action);
    connect(BevelButton4_, &QPushButton::clicked, this, &keybd::BevelButton4_action);
    connect(incpoz_, &QPushButton::clicked, this, &keybd::incpoz_action);
    connect(BevelButton6_, &QPushButton::clicked, this, &keybd::BevelButton6_action);
    connect(BevelButton7_, &QPushButton::clicked, this, &keybd::BevelButton7_action);
    connect(kabort_, &qxkey::mousedown1, this, &keybd::kabort_mousedown1);
    connect(kok_, &qxkey::mousedown1, this, &keybd::kok_mousedown1);
    // The controls whose key-downs go to kdown; "<", ">" and OK have none.
    for (QWidget* w :
         std::initializer_list<QWidget*>{poz_, decpoz_, BevelButton4_, incpoz_, kabort_})
        w->installEventFilter(this);
}
