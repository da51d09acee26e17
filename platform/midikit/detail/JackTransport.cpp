#include "platform/midikit/detail/JackTransport.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <semaphore>
#include <thread>

#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include "platform/midikit/MidiError.h"
#include "platform/midikit/detail/EventRing.h"
#include "platform/midikit/detail/Inbox.h"
#include "platform/midikit/detail/Loss.h"
#include "platform/midikit/detail/SysexJoiner.h"

namespace kestrane::midikit::detail {

namespace {

// A JACK connection takes effect at the start of a later period; what is
// sent before that is lost. A few periods of the usual sizes are waited out
// once per open, so that a message sent right after opening arrives.
void settle() {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

// One JACK client with one MIDI port. Stopping the client before closing it
// means the process callback and libjack's notifications are over before
// anything they use goes away.
class JackPortClient {
public:
    JackPortClient() = default;
    JackPortClient(const JackPortClient&) = delete;
    JackPortClient& operator=(const JackPortClient&) = delete;
    ~JackPortClient() { close(); }

    int open(const QString& name, const QString& portName, unsigned long flags,
             JackProcessCallback process, void* arg) {
        client_ = jack_client_open(name.toUtf8().constData(), JackNoStartServer, nullptr);
        if (!client_)
            return kMidiErrorService;
        const QByteArray port = (portName.isEmpty() ? QStringLiteral("port") : portName).toUtf8();
        port_ = jack_port_register(client_, port.constData(), JACK_DEFAULT_MIDI_TYPE, flags, 0);
        if (!port_ || jack_set_process_callback(client_, process, arg) != 0)
            return kMidiErrorService;
        if (jack_activate(client_) != 0)
            return kMidiErrorService;
        active_ = true;
        return kMidiNoError;
    }

    int connect(const QString& from, const QString& to) {
        const QByteArray a = from.toUtf8();
        const QByteArray b = to.toUtf8();
        const int r = jack_connect(client_, a.constData(), b.constData());
        if (r == 0 || r == EEXIST) {
            settle();
            return kMidiNoError;
        }
        const QString other = from == ownName() ? to : from;
        return jack_port_by_name(client_, other.toUtf8().constData()) ? kMidiErrorService
                                                                      : kMidiErrorEndpointGone;
    }

    void close() {
        if (!client_)
            return;
        if (active_)
            jack_deactivate(client_);
        jack_client_close(client_);
        client_ = nullptr;
        port_ = nullptr;
        active_ = false;
    }

    QString ownName() const { return port_ ? QString::fromUtf8(jack_port_name(port_)) : QString(); }
    jack_port_t* port() const { return port_; }

private:
    jack_client_t* client_ = nullptr;
    jack_port_t* port_ = nullptr;
    bool active_ = false;
};

// JACK's thread only copies what arrives into a ring; the feed's own thread
// joins split messages and hands them to the inbox, which locks, allocates
// and wakes the port's thread: none of that may run on a real-time thread.
class JackFeed : public Feed {
public:
    JackFeed(std::shared_ptr<Inbox> inbox, int feed)
        : inbox_(std::move(inbox)), feed_(feed), ring_(kRingBytes),
          joiner_([this](const std::uint8_t* data, std::size_t size) {
              inbox_->push(feed_, data, size);
          }) {}

    // The client stops first, then the mover: only then do the inbox and the
    // buffers go.
    ~JackFeed() override {
        jack_.close();
        if (mover_.joinable()) {
            stopping_ = true;
            wake_.release();
            mover_.join();
        }
    }

    int open(const QString& client, const QString& source, const QString& portName) {
        if (!ring_.valid())
            return kMidiErrorService;
        mover_ = std::thread([this] { move(); });
        const int code = jack_.open(client, portName, JackPortIsInput, &JackFeed::process, this);
        return code != kMidiNoError ? code : jack_.connect(source, jack_.ownName());
    }

    // A source port that goes away takes its connection with it.
    bool connected() const override {
        return jack_.port() && jack_port_connected(jack_.port()) > 0;
    }

private:
    // JACK's thread: copy into the ring and wake the mover, nothing else.
    static int process(jack_nframes_t frames, void* arg) {
        auto* self = static_cast<JackFeed*>(arg);
        void* buffer = jack_port_get_buffer(self->jack_.port(), frames);
        const std::uint32_t count = jack_midi_get_event_count(buffer);
        for (std::uint32_t i = 0; i < count; ++i) {
            jack_midi_event_t event;
            if (jack_midi_event_get(&event, buffer, i) == 0 && event.size > 0)
                self->ring_.put(event.buffer, event.size);
        }
        // Events the senders could not fit into this period's buffer.
        for (std::uint32_t i = jack_midi_get_lost_event_count(buffer); i > 0; --i)
            countLostEvent();
        if (count > 0)
            self->wake_.release();
        return 0;
    }

    void move() {
        EventRing::Event event;
        for (;;) {
            wake_.acquire();
            if (stopping_)
                return;
            while (ring_.take(event))
                joiner_.take(event.bytes.data(), event.bytes.size(), event.lostBefore);
        }
    }

    // Several periods of a busy port's input, should the mover be held up.
    static constexpr std::size_t kRingBytes = 1u << 18;

    std::shared_ptr<Inbox> inbox_;
    int feed_;
    EventRing ring_;
    SysexJoiner joiner_;
    // Released once per period that brought events; spare releases only make
    // the mover look at an empty ring.
    std::counting_semaphore<> wake_{0};
    std::atomic<bool> stopping_{false};
    std::thread mover_;
    JackPortClient jack_;
};

class JackLink : public Link {
public:
    JackLink() : ring_(jack_ringbuffer_create(kRingBytes)) {}

    ~JackLink() override {
        // What was sent is on its way: up to a few periods are waited out
        // before the port goes.
        if (ring_) {
            for (int i = 0; i < 500 && jack_ringbuffer_read_space(ring_) > 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        jack_.close();
        if (ring_)
            jack_ringbuffer_free(ring_);
    }

    int open(const QString& client, const QString& destination, const QString& portName) {
        if (!ring_)
            return kMidiErrorService;
        const int code = jack_.open(client, portName, JackPortIsOutput, &JackLink::process, this);
        return code != kMidiNoError ? code : jack_.connect(jack_.ownName(), destination);
    }

    // The GUI thread is the only writer.
    int send(const std::uint8_t* data, std::size_t size) override {
        const auto header = static_cast<std::uint32_t>(size);
        if (size > kRingBytes || jack_ringbuffer_write_space(ring_) < sizeof header + size)
            return kMidiErrorService;
        jack_ringbuffer_write(ring_, reinterpret_cast<const char*>(&header), sizeof header);
        jack_ringbuffer_write(ring_, reinterpret_cast<const char*>(data), size);
        return kMidiNoError;
    }

private:
    static int process(jack_nframes_t frames, void* arg) {
        auto* self = static_cast<JackLink*>(arg);
        void* buffer = jack_port_get_buffer(self->jack_.port(), frames);
        jack_midi_clear_buffer(buffer);
        jack_ringbuffer_t* ring = self->ring_;
        std::uint32_t size = 0;
        while (jack_ringbuffer_peek(ring, reinterpret_cast<char*>(&size), sizeof size) ==
                   sizeof size &&
               jack_ringbuffer_read_space(ring) >= sizeof size + size) {
            jack_midi_data_t* slot = jack_midi_event_reserve(buffer, 0, size);
            if (!slot) {
                // A full period's buffer takes the rest next period; a message
                // larger than an empty buffer can never go.
                if (jack_midi_get_event_count(buffer) > 0)
                    break;
                jack_ringbuffer_read_advance(ring, sizeof size + size);
                countLostData();
                continue;
            }
            jack_ringbuffer_read_advance(ring, sizeof size);
            jack_ringbuffer_read(ring, reinterpret_cast<char*>(slot), size);
        }
        return 0;
    }

    static constexpr std::size_t kRingBytes = 1u << 16;

    jack_ringbuffer_t* ring_;
    JackPortClient jack_;
};

} // namespace

int openJackFeed(const QString& client, const QString& source, const QString& portName,
                 const std::shared_ptr<Inbox>& inbox, int feed, std::unique_ptr<Feed>& out) {
    auto f = std::make_unique<JackFeed>(inbox, feed);
    const int code = f->open(client, source, portName);
    if (code == kMidiNoError)
        out = std::move(f);
    return code;
}

int openJackLink(const QString& client, const QString& destination, const QString& portName,
                 std::unique_ptr<Link>& out) {
    auto link = std::make_unique<JackLink>();
    const int code = link->open(client, destination, portName);
    if (code == kMidiNoError)
        out = std::move(link);
    return code;
}

} // namespace kestrane::midikit::detail
