/*
 * Builds the MIDI window: the constructor sets its frame and position, has layoutControls create
 * the widgets, then has connectHandlers wire their signals to the handlers. That order matters,
 * because connectHandlers uses the pointers that layoutControls fills. Positions are written in
 * window coordinates and turned into parent coordinates by place. Nothing is opened here; the port
 * lists hold a single placeholder until a refresh fills them. The widgets have the window or a
 * group box as parent, so Qt deletes them with the window.
 */
#include <limits>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "controls/qxkey.h"
#include "midi/EventList.h"
#include "midi/midiio.h"
#include "midi/midithread.h"

namespace {

constexpr int designWidth = 756;
constexpr int designHeight = 438;

// Controls inside a group box are laid out in window coordinates; Qt places a
// child relative to its parent, so the group box's corner is taken off.
void place(QWidget* control, int left, int top, int width, int height) {
    QPoint origin(left, top);
    // The box's pos is read at this moment, so a group box must be placed before the controls
    // inside it. The input list, given as 20, 22 in a box at 5, 0, lands at 15, 22 within that
    // box; the typed string at 15, 392 in a box at 5, 374 lands at 10, 18.
    if (QWidget* box = qobject_cast<QGroupBox*>(control->parentWidget()))
        origin -= box->pos();
    control->setGeometry(origin.x(), origin.y(), width, height);
}

QGroupBox* groupBox(QWidget* parent, const QString& name, const QString& caption, int textSize) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    // A size of 0 leaves the box with the font it already has, as for the typed-string box.
    if (textSize > 0) {
        QFont f = box->font();
        f.setPointSize(textSize);
        box->setFont(f);
    }
    return box;
}

// A group box's font would pass to the controls inside it; they keep the
// system font.
void keepSystemFont(QWidget* control) {
    control->setFont(QApplication::font(control));
}

QComboBox* portList(QWidget* parent, const QString& name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(false);
    // Stands in until a refresh clears the list and puts "Select" in its place. In both cases
    // index 0 means that no port is chosen, which the open keys rely on.
    combo->addItem(QStringLiteral("None"));
    combo->setCurrentIndex(0);
    keepSystemFont(combo);
    return combo;
}

qxkey* openKey(QWidget* parent, const QString& name) {
    auto* key = new qxkey(parent);
    key->setObjectName(name);
    key->litcolor = QColor(0x80, 0xFF, 0x80);
    return key;
}

QPushButton* pushButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setDefault(false);
    keepSystemFont(button);
    return button;
}

} // namespace

midiio::midiio() : QWidget(nullptr) {
    // CustomizeWindowHint turns off the default title bar buttons, so just the title and the
    // minimise button named here remain and the user gets no close box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint);
    setWindowTitle(QStringLiteral("Select Midi Input and Output Ports"));
    // Closing the main window ends the program whatever else is on screen.
    setAttribute(Qt::WA_QuitOnClose, false);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    const QSize size(designWidth, designHeight);
    // The available geometry leaves out the space of docks and task bars. Without a primary screen
    // there is nothing to centre in, and the window takes its size alone.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size,
                                        screen->availableGeometry()));
    else
        resize(size);
    layoutControls();
    connectHandlers();
}

void midiio::layoutControls() {
    // Each group box is created and placed ahead of its contents, since place subtracts the box's
    // position from theirs.
    groupBox1_ = groupBox(this, QStringLiteral("GroupBox1"), QStringLiteral("Midi Input"), 12);
    place(groupBox1_, 5, 0, 231, 79);
    midiin_ = portList(groupBox1_, QStringLiteral("midiin"));
    place(midiin_, 20, 22, 210, 20);
    minopen_ = openKey(groupBox1_, QStringLiteral("minopen"));
    place(minopen_, 20, 52, 80, 21);

    groupBox2_ = groupBox(this, QStringLiteral("GroupBox2"), QStringLiteral("Midi Output"), 12);
    place(groupBox2_, 248, 0, 231, 79);
    midiOut_ = portList(groupBox2_, QStringLiteral("MidiOut"));
    place(midiOut_, 263, 22, 210, 20);
    moutopen_ = openKey(groupBox2_, QStringLiteral("moutopen"));
    place(moutopen_, 263, 52, 65, 21);

    krefresk_ = pushButton(this, QStringLiteral("krefresk"), QStringLiteral("Refresh"));
    place(krefresk_, 494, 7, 80, 20);
    khide_ = pushButton(this, QStringLiteral("khide"), QStringLiteral("Hide"));
    place(khide_, 635, 398, 80, 20);

    eListin_ = new kestrane::EventList(QStringLiteral("Input Events"), this);
    eListin_->setObjectName(QStringLiteral("eListin"));
    place(eListin_, 5, 85, 745, 124);
    eListout_ = new kestrane::EventList(QStringLiteral("Output Events"), this);
    eListout_->setObjectName(QStringLiteral("eListout"));
    place(eListout_, 5, 221, 745, 141);

    kclear_ = pushButton(this, QStringLiteral("kclear"), QStringLiteral("Clear"));
    place(kclear_, 589, 374, 80, 20);
    kinfo_ = pushButton(this, QStringLiteral("kinfo"), QStringLiteral("Info"));
    place(kinfo_, 675, 374, 75, 20);

    // Constructed but not begun: startTransport begins it, in the Windows-style variant, after the
    // first refresh has made the device list.
    midithread1_ = new midithread(this);

    groupBox7_ = groupBox(this, QStringLiteral("GroupBox7"), QStringLiteral("Midi TX String"), 0);
    place(groupBox7_, 5, 374, 572, 44);
    midistring_ = new QLineEdit(groupBox7_);
    midistring_->setObjectName(QStringLiteral("midistring"));
    // QLineEdit stops at 32767 characters by default, which would cut off a long typed string.
    midistring_->setMaxLength(std::numeric_limits<int>::max());
    midistring_->setFrame(true);
    midistring_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Black on white is set explicitly, so the field does not follow a dark system theme.
    QPalette text = midistring_->palette();
    text.setColor(QPalette::Text, Qt::black);
    text.setColor(QPalette::Base, Qt::white);
    midistring_->setPalette(text);
    place(midistring_, 15, 392, 436, 22);
    sendmidi_ = pushButton(groupBox7_, QStringLiteral("sendmidi"), QStringLiteral("Send"));
    place(sendmidi_, 474, 394, 80, 18);

    miditest_ = new QCheckBox(QStringLiteral("Loopback"), this);
    miditest_->setObjectName(QStringLiteral("miditest"));
    miditest_->setChecked(false);
    place(miditest_, 608, 52, 80, 20);
}

// Called once, after the port lists have received their first entry, so creating that entry
// reaches no handler. A second call would connect every signal twice and make each click act
// twice.
void midiio::connectHandlers() {
    connect(midiin_, &QComboBox::currentIndexChanged, this, &midiio::midiin_change);
    connect(minopen_, &qxkey::action, this, &midiio::minopen_action);
    connect(midiOut_, &QComboBox::currentIndexChanged, this, &midiio::MidiOut_change);
    connect(moutopen_, &qxkey::action, this, &midiio::moutopen_action);
    connect(krefresk_, &QPushButton::clicked, this, &midiio::krefresk_action);
    connect(khide_, &QPushButton::clicked, this, &midiio::khide_action);
    connect(kclear_, &QPushButton::clicked, this, &midiio::kclear_action);
    connect(kinfo_, &QPushButton::clicked, this, &midiio::kinfo_action);
    connect(sendmidi_, &QPushButton::clicked, this, &midiio::sendmidi_action);
    // The program may end without closing this window; the thread ends first.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &midiio::stopPolling);
}
