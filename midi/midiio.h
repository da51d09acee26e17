#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

#include "core/ByteBlock.h"
#include "platform/midikit/MidiClient.h"
#include "platform/midikit/MidiEndpoint.h"
#include "platform/midikit/MidiPort.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class qxkey;
class midithread;
class mymacmidiport;
class MyWindowsMidiInputMBS;
class MyWindowsMidiOutputMBS;

namespace kestrane {
class EventList;
namespace midikit {
class MidiDevices;
}
} // namespace kestrane

// The MIDI window: port selection, the two event lists, the typed-string
// sender and the loopback switch. It is the one road by which every outgoing
// MIDI message leaves the program. One instance for the whole run.
class midiio : public QWidget {
    Q_OBJECT

public:
    // The single window, created (laid out, opened and shown) on first use.
    static midiio* instance();
    // Whether the window exists, for callers that must not create it.
    static bool exists();
    // Tests start from a fresh window.
    static void destroyInstance();

    ~midiio() override;

    // Control accessors, in the order of creation.
    QGroupBox* GroupBox1() const { return groupBox1_; }
    QComboBox* midiin() const { return midiin_; }
    qxkey* minopen() const { return minopen_; }
    QGroupBox* GroupBox2() const { return groupBox2_; }
    QComboBox* MidiOut() const { return midiOut_; }
    qxkey* moutopen() const { return moutopen_; }
    QPushButton* krefresk() const { return krefresk_; }
    QPushButton* khide() const { return khide_; }
    kestrane::EventList* eListin() const { return eListin_; }
    kestrane::EventList* eListout() const { return eListout_; }
    QPushButton* kclear() const { return kclear_; }
    QPushButton* kinfo() const { return kinfo_; }
    QGroupBox* GroupBox7() const { return groupBox7_; }
    QLineEdit* midistring() const { return midistring_; }
    QPushButton* sendmidi() const { return sendmidi_; }
    QCheckBox* miditest() const { return miditest_; }
    midithread* midithread1() const { return midithread1_; }

    // What the device protocol needs of this window.
    void insertInputLine(const QString& line);
    bool inputListVisible() const;
    bool fvisible() const { return fvisible_; }
    void outlong(kestrane::ByteBlock block);

    void setvisible(bool flag);
    void togvisible();

    // The transport's refresh point: a new client and ports, both lists set up.
    void Refreshmidi();

    // The Windows-style transport.
    void winRefreshmidi();
    void winoutlong(const kestrane::ByteBlock& block);
    void winmidierror(int kind);
    bool winopenmidiin(const QString& name);
    bool winopenmidiout(const QString& name);
    void minopened();
    void minclosed();
    void moutclosed();
    void moutopened();
    void winminopen();
    void winmoutopen();
    // Opens the devices saved under "midiin" and "midiout" when they are listed.
    void winopensaved();

    // The device list of the Windows-style transport; the polling thread
    // reads it, so it is handed out as a copy under a lock.
    std::shared_ptr<kestrane::midikit::MidiDevices> winmidi() const;
    const std::shared_ptr<MyWindowsMidiInputMBS>& wininput() const { return wininput_; }
    const std::shared_ptr<MyWindowsMidiOutputMBS>& winOutput() const { return winOutput_; }

    // The macOS transport.
    void macrefreshmidi();
    void macsetupdestinations();
    void macsetupsources();
    QString macgetdevicenames(const std::shared_ptr<kestrane::midikit::MidiEndpoint>& endpoint);
    QString cfstring(const std::optional<QString>& text);
    bool macopenmidiin();
    bool macopenmidiout();
    void macminopen();
    void macmoutopen();
    void macoutlong(const kestrane::ByteBlock& block);
    void macmidierror(int kind, int code);
    // The client found an endpoint gone from the service.
    void macendpointgone(const std::shared_ptr<kestrane::midikit::MidiEndpoint>& endpoint);

    // Transport state, read by tests and by the windows that look at the ports.
    const std::shared_ptr<kestrane::midikit::MidiClient>& macclient() const { return macclient_; }
    const std::shared_ptr<kestrane::midikit::MidiEndpoint>& maccurrentsource() const {
        return maccurrentsource_;
    }
    const std::shared_ptr<kestrane::midikit::MidiEndpoint>& maccurrentdest() const {
        return maccurrentdest_;
    }
    const std::shared_ptr<mymacmidiport>& macinport() const { return macinport_; }
    const std::shared_ptr<kestrane::midikit::MidiPort>& macoutport() const { return macoutport_; }
    const std::vector<std::shared_ptr<kestrane::midikit::MidiEndpoint>>& macrealsources() const {
        return macrealsources_;
    }
    const std::vector<std::shared_ptr<kestrane::midikit::MidiEndpoint>>&
    macrealDestinations() const {
        return macrealDestinations_;
    }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    midiio();
    void layoutControls();
    void connectHandlers();
    // The window's open event.
    void opened();
    // The main window's MIDI status, through the main window's side of the
    // protocol hosts, which the start sequence installs.
    void setmidiok();
    void stopPolling();

    void midiin_change();
    void minopen_action();
    void MidiOut_change();
    void moutopen_action();
    void krefresk_action();
    void khide_action();
    void kclear_action();
    void kinfo_action();
    void sendmidi_action();

    // The transport's start, press and send points.
    void startTransport();
    void inputKeyPressed();
    void outputKeyPressed();
    void sendPlatform(const kestrane::ByteBlock& block);

    QGroupBox* groupBox1_ = nullptr;
    QComboBox* midiin_ = nullptr;
    qxkey* minopen_ = nullptr;
    QGroupBox* groupBox2_ = nullptr;
    QComboBox* midiOut_ = nullptr;
    qxkey* moutopen_ = nullptr;
    QPushButton* krefresk_ = nullptr;
    QPushButton* khide_ = nullptr;
    kestrane::EventList* eListin_ = nullptr;
    kestrane::EventList* eListout_ = nullptr;
    QPushButton* kclear_ = nullptr;
    QPushButton* kinfo_ = nullptr;
    QGroupBox* groupBox7_ = nullptr;
    QLineEdit* midistring_ = nullptr;
    QPushButton* sendmidi_ = nullptr;
    QCheckBox* miditest_ = nullptr;
    midithread* midithread1_ = nullptr;

    mutable std::mutex winmidiMutex_;
    std::shared_ptr<kestrane::midikit::MidiDevices> winmidi_;
    std::shared_ptr<MyWindowsMidiInputMBS> wininput_;
    std::shared_ptr<MyWindowsMidiOutputMBS> winOutput_;
    std::shared_ptr<kestrane::midikit::MidiClient> macclient_;
    std::shared_ptr<kestrane::midikit::MidiEndpoint> maccurrentdest_;
    std::shared_ptr<kestrane::midikit::MidiEndpoint> maccurrentsource_;
    std::shared_ptr<mymacmidiport> macinport_;
    std::shared_ptr<kestrane::midikit::MidiPort> macoutport_;
    std::vector<std::shared_ptr<kestrane::midikit::MidiEndpoint>> macrealsources_;
    std::vector<std::shared_ptr<kestrane::midikit::MidiEndpoint>> macrealDestinations_;

    bool fvisible_ = false;
};
