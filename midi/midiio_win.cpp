/*
 * Runs the Windows-style transport: it lists the devices, opens them by name, sends blocks and
 * reports errors. The open methods take the name from a port list and look up its index in the
 * current device list. A successful open does not light a lamp; that happens when the device's
 * report arrives in minopened or moutopened. Closing by key darkens the lamp at once. The device
 * list is shared with the polling thread, so it is swapped and copied under a mutex.
 */
#include <QComboBox>

#include "controls/qxkey.h"
#include "core/config.h"
#include "midi/EventList.h"
#include "midi/MyWindowsMidiInputMBS.h"
#include "midi/MyWindowsMidiOutputMBS.h"
#include "midi/midiio.h"
#include "platform/midikit/MidiDevices.h"
#include "platform/ui/UiServices.h"

using kestrane::midikit::MidiDevices;

namespace {

constexpr int inputBufferBytes = 65536;

void resetList(QComboBox* combo) {
    combo->clear();
    combo->addItem(QStringLiteral("Select"));
    combo->setCurrentIndex(0);
}

// The first device, by index, with this name (letter case ignored), or -1.
template <typename NameOf> int findDevice(int count, NameOf nameOf, const QString& name) {
    for (int i = 0; i < count; ++i)
        if (QString::compare(nameOf(i), name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The first entry after "Select" equal to the text (letter case ignored), or -1.
int findEntry(const QComboBox* combo, const QString& text) {
    // Starting at 1 keeps a saved text from matching the placeholder itself.
    for (int i = 1; i < combo->count(); ++i)
        if (QString::compare(combo->itemText(i), text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

// The caller's copy keeps its device list alive even if a refresh replaces winmidi_ in the
// meantime.
std::shared_ptr<MidiDevices> midiio::winmidi() const {
    std::lock_guard lock(winmidiMutex_);
    return winmidi_;
}

void midiio::winRefreshmidi() {
    resetList(midiin_);
    resetList(midiOut_);
    // Built before the lock is taken, so the polling thread waits only for the pointer to be
    // swapped. The loops below use this local pointer and need no lock.
    auto devices = std::make_shared<MidiDevices>();
    {
        std::lock_guard lock(winmidiMutex_);
        winmidi_ = devices;
    }
    const int inputs = devices->NumberOfMidiInputDevices();
    for (int i = 0; i < inputs; ++i)
        midiin_->addItem(devices->InputDevice(i).Name);
    const int outputs = devices->NumberOfMidiOutputDevices();
    for (int i = 0; i < outputs; ++i)
        midiOut_->addItem(devices->OutputDevice(i).Name);
}

bool midiio::winopenmidiin(const QString& name) {
    const std::shared_ptr<MidiDevices> devices = winmidi();
    // There is no device list before the first refresh, so there is nothing to open.
    if (!devices)
        return false;
    const int i = findDevice(
        devices->NumberOfMidiInputDevices(), [&](int k) { return devices->InputDevice(k).Name; },
        name);
    if (i < 0)
        return false;
    wininput_ = std::make_shared<MyWindowsMidiInputMBS>();
    // Set before Open and Start, so the input has its event list before any data can arrive.
    wininput_->list = eListin_;
    wininput_->Open(i, inputBufferBytes);
    // On failure wininput_ keeps the new object, because winmidierror reads the code from it.
    if (wininput_->Lasterror() != 0) {
        winmidierror(1);
        return false;
    }
    wininput_->Start();
    if (wininput_->Lasterror() != 0) {
        winmidierror(1);
        return false;
    }
    // Saved only after both Open and Start succeeded, so a device that fails does not replace the
    // stored choice.
    config::putstring(QStringLiteral("midiin"), name);
    return true;
}

bool midiio::winopenmidiout(const QString& name) {
    const std::shared_ptr<MidiDevices> devices = winmidi();
    if (!devices)
        return false;
    const int i = findDevice(
        devices->NumberOfMidiOutputDevices(), [&](int k) { return devices->OutputDevice(k).Name; },
        name);
    if (i < 0)
        return false;
    // Output goes the same way as input but has no separate start step.
    winOutput_ = std::make_shared<MyWindowsMidiOutputMBS>();
    winOutput_->list = eListout_;
    winOutput_->Open(i);
    if (winOutput_->Lasterror() != 0) {
        winmidierror(0);
        return false;
    }
    config::putstring(QStringLiteral("midiout"), name);
    return true;
}

void midiio::winopensaved() {
    // An empty saved name or one that is not listed leaves the list on "Select". The open gets the
    // text of the list entry, not the saved text, so a difference in letter case is evened out. A
    // failed open has already shown its message, so the result is not used.
    const auto reopen = [](QComboBox* combo, const QString& key, auto open) {
        const QString saved = config::getstring(key);
        if (saved.isEmpty())
            return;
        const int entry = findEntry(combo, saved);
        if (entry < 0)
            return;
        combo->setCurrentIndex(entry);
        open(combo->itemText(entry));
    };
    // These keys differ from the "minport" and "moutport" of the macOS transport, so the two do
    // not overwrite each other's choice.
    reopen(midiin_, QStringLiteral("midiin"), [this](const QString& n) { winopenmidiin(n); });
    reopen(midiOut_, QStringLiteral("midiout"), [this](const QString& n) { winopenmidiout(n); });
}

void midiio::winminopen() {
    if (minopen_->lit) {
        if (wininput_)
            wininput_->Close();
        minopen_->setlit(false);
    } else if (midiin_->currentIndex() > 0) {
        // The lamp lights when the device reports its opening.
        winopenmidiin(midiin_->currentText());
    } else {
        kestrane::ui::services().messageBox(QStringLiteral("Please select an input device."));
    }
    setmidiok();
}

void midiio::winmoutopen() {
    if (moutopen_->lit) {
        if (winOutput_)
            winOutput_->Close();
        moutopen_->setlit(false);
    } else if (midiOut_->currentIndex() > 0) {
        winopenmidiout(midiOut_->currentText());
    } else {
        kestrane::ui::services().messageBox(QStringLiteral("Please select an output device."));
    }
    setmidiok();
}

void midiio::winoutlong(const kestrane::ByteBlock& block) {
    // Without an open output the block is dropped silently.
    if (!moutopen_->lit || !winOutput_)
        return;
    winOutput_->SendData(block);
    if (winOutput_->Lasterror() == 0)
        return;
    // A failed send closes the input as well as the output.
    winmidierror(0);
    winOutput_->Close();
    moutopen_->setlit(false);
    if (wininput_)
        wininput_->Close();
    minopen_->setlit(false);
    setmidiok();
}

// Kind 0 reads the output's last error and any other kind the input's, so it must be called before
// something else changes that code. "In use" is code 1 for output but 4 for input: 4 gives "4:
// Input In Use", while 4 on output gives "4: Output unknown".
void midiio::winmidierror(int kind) {
    QString text;
    if (kind == 0) {
        const int code = winOutput_ ? winOutput_->Lasterror() : 0;
        text = QString::number(code) +
               (code == 1 ? QStringLiteral(": Output In Use") : QStringLiteral(": Output unknown"));
    } else {
        const int code = wininput_ ? wininput_->Lasterror() : 0;
        text = QString::number(code) +
               (code == 4 ? QStringLiteral(": Input In Use") : QStringLiteral(": Input unknown"));
    }
    kestrane::ui::services().messageBox(text);
}

// This and the three methods below bring the lamps and the main window's status in line with what
// the devices report. They change widgets, so they must be called on the GUI thread.
void midiio::minopened() {
    minopen_->setlit(true);
    setmidiok();
}

void midiio::minclosed() {
    minopen_->setlit(false);
    setmidiok();
}

void midiio::moutopened() {
    moutopen_->setlit(true);
    setmidiok();
}

void midiio::moutclosed() {
    moutopen_->setlit(false);
    setmidiok();
}
