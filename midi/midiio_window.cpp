/*
 * Holds the window's life cycle, its button handlers and the path of outgoing messages. The single
 * window is created on first request, then opened and shown. An outgoing block passes through
 * outlong, which may list it and then hands it either to the decoder, when loopback is on, or to
 * the transport. The flag fvisible_ records what setvisible last asked for and decides whether
 * output is listed.
 */
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QResizeEvent>

#include "controls/qxkey.h"
#include "core/ErrorGuard.h"
#include "core/SingleWindow.h"
#include "core/qxsr.h"
#include "midi/EventList.h"
#include "midi/MyWindowsMidiInputMBS.h"
#include "midi/MyWindowsMidiOutputMBS.h"
#include "midi/TypedString.h"
#include "midi/midiio.h"
#include "midi/midithread.h"
#include "platform/midikit/MidiLoss.h"
#include "platform/ui/UiServices.h"
#include "protocol/midisr_decode.h"
#include "protocol/midisr_host.h"

namespace {

// A function-local static is built at the first call, so the holder exists whichever static method
// is used first.
kestrane::SingleWindow<midiio>& theWindow() {
    static kestrane::SingleWindow<midiio> window;
    return window;
}

} // namespace

midiio* midiio::instance() {
    return theWindow().get([] { return new midiio(); },
                           [](midiio* w) {
                               w->opened();
                               w->show();
                           });
}

bool midiio::exists() {
    return theWindow().exists();
}

void midiio::destroyInstance() {
    theWindow().destroy();
}

midiio::~midiio() {
    // Before the devices and the device list go.
    stopPolling();
}

// Reached when the window closes, when the program is about to quit and from the destructor, so
// stop must bear being called more than once.
void midiio::stopPolling() {
    if (midithread1_)
        midithread1_->stop();
}

void midiio::setmidiok() {
    midisr::mainWindow().setmidiok();
}

void midiio::opened() {
    kestrane::guard([&] {
        // Controls open before their window.
        minopen_->open();
        moutopen_->open();
        // The lists have to be filled before startTransport, which looks for the saved device
        // names in them.
        Refreshmidi();
        startTransport();
        minopen_->setcaption(QStringLiteral("open"));
        moutopen_->setcaption(QStringLiteral("open"));
        setmidiok();
    });
}

void midiio::insertInputLine(const QString& line) {
    eListin_->insertTop(line);
}

// The list's own flag: hiding the window leaves it set.
bool midiio::inputListVisible() const {
    return !eListin_->isHidden();
}

void midiio::outlong(kestrane::ByteBlock block) {
    // Comes before the loopback test, so looped blocks are listed too. While fvisible_ is off, the
    // hex text is not even built.
    if (fvisible_)
        eListout_->insertTop(QStringLiteral("Output: Long Data ") +
                             qxsr::mb2hex(block, block.size()));
    // In loopback the block is decoded as if it had been received, and the return keeps it from
    // reaching the port.
    if (miditest_->isChecked()) {
        midisr::parsemidi(block);
        return;
    }
    sendPlatform(block);
}

void midiio::setvisible(bool flag) {
    fvisible_ = flag;
    setVisible(flag);
    if (flag) {
        // Shown means on screen and in front, also after the user minimised it.
        if (isMinimized())
            setWindowState(windowState() & ~Qt::WindowMinimized);
        raise();
    }
}

void midiio::togvisible() {
    // Goes by the flag, not by what is on screen: a minimised window still has it set, so toggling
    // hides it.
    setvisible(!fvisible_);
}

void midiio::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    kestrane::guard([&] {
        // The first size Qt reports is the layout's own, not a resize by the user.
        if (!event->oldSize().isValid())
            return;
        // Only the width follows the window: at 900 wide the lists become 888, which leaves 5 on
        // the left and 7 on the right.
        const int w = width() - 12;
        eListin_->resize(w, eListin_->height());
        eListout_->resize(w, eListout_->height());
    });
}

void midiio::closeEvent(QCloseEvent* event) {
    // Without a close box the window system may still ask; the window closes
    // only when the program quits.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    event->accept();
    stopPolling();
}

// Choosing an entry opens nothing; the open key reads the selection when it is pressed.
void midiio::midiin_change() {}

void midiio::MidiOut_change() {}

void midiio::minopen_action() {
    kestrane::guard([&] {
        inputKeyPressed();
        setmidiok();
    });
}

void midiio::moutopen_action() {
    kestrane::guard([&] {
        outputKeyPressed();
        setmidiok();
    });
}

void midiio::krefresk_action() {
    kestrane::guard([&] { Refreshmidi(); });
}

void midiio::khide_action() {
    kestrane::guard([&] {
        setmidiok();
        setvisible(false);
    });
}

void midiio::kclear_action() {
    kestrane::guard([&] {
        eListin_->clear();
        eListout_->clear();
    });
}

void midiio::kinfo_action() {
    kestrane::guard([&] {
        // Reads the counters without resetting them; 3 and 0 show as "3 data blocks lost and 0
        // events lost."
        kestrane::ui::services().messageBox(QString::number(kestrane::midikit::DataLost()) +
                                            QStringLiteral(" data blocks lost and ") +
                                            QString::number(kestrane::midikit::EventsLost()) +
                                            QStringLiteral(" events lost."));
    });
}

void midiio::sendmidi_action() {
    kestrane::guard([&] {
        const QString text = midistring_->text();
        if (text.isEmpty())
            return;
        // Typed "90 3C 40" goes out as one block of three bytes, by the same road as other
        // messages, so loopback applies to it as well.
        outlong(kestrane::typedStringBytes(text));
    });
}
