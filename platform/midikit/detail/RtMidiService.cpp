#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>

#include <QCoreApplication>

#include <RtMidi.h>

#include "platform/midikit/MidiError.h"
#include "platform/midikit/detail/Ids.h"
#include "platform/midikit/detail/Inbox.h"
#include "platform/midikit/detail/JackTransport.h"
#include "platform/midikit/detail/Loss.h"
#include "platform/midikit/detail/PortNames.h"
#include "platform/midikit/detail/Service.h"
#if KESTRANE_WITH_JACK
#include "platform/midikit/detail/JackWatch.h"
#endif

namespace kestrane::midikit::detail {

namespace {

NameStyle styleOf(RtMidi::Api api) {
    return api == RtMidi::UNIX_JACK ? NameStyle::Jack : NameStyle::Alsa;
}

// RtMidi reports through this instead of throwing once a callback is set.
// Before an object runs, a report is the result of the call being made;
// once it runs, a report from its own thread means data went missing.
struct ErrorSink {
    std::atomic<int> type{-1};
    std::atomic<bool> running{false};

    static void report(RtMidiError::Type type, const std::string&, void* user) {
        auto* sink = static_cast<ErrorSink*>(user);
        if (type == RtMidiError::DEBUG_WARNING)
            return;
        if (sink->running)
            countLostEvent();
        else
            sink->type = static_cast<int>(type);
    }

    void clear() { type = -1; }
    bool failed() const { return type.load() >= 0; }

    int code() const {
        switch (type.load()) {
        case -1:
            return kMidiNoError;
        case RtMidiError::NO_DEVICES_FOUND:
        case RtMidiError::INVALID_DEVICE:
            return kMidiErrorEndpointGone;
        default:
            return kMidiErrorService;
        }
    }
};

void sayOnceNotAnswering(RtMidi::Api api) {
    static std::mutex mutex;
    static std::set<int> told;
    std::lock_guard lock(mutex);
    if (told.insert(static_cast<int>(api)).second)
        std::fprintf(stderr, "MIDI: %s does not answer; its ports are not listed.\n",
                     RtMidi::getApiDisplayName(api).c_str());
}

// Unique IDs stay with a port for the life of the process, so the same
// port keeps its ID over a refresh.
std::int32_t idFor(RtMidi::Api api, ObjectKind kind, const QString& address) {
    static std::mutex mutex;
    static std::map<std::tuple<int, int, QString>, std::int32_t> ids;
    std::lock_guard lock(mutex);
    auto [it, added] = ids.try_emplace({static_cast<int>(api), static_cast<int>(kind), address}, 0);
    if (added)
        it->second = newObjectID();
    return it->second;
}

// The port's index in the object's current list, or -1.
int indexOf(RtMidi& midi, const QString& address) {
    const unsigned int n = midi.getPortCount();
    for (unsigned int i = 0; i < n; ++i)
        if (QString::fromStdString(midi.getPortName(i)) == address)
            return static_cast<int>(i);
    return -1;
}

// RtMidi opens ports by index, and another program may add or remove ports
// between our look-up and the open, which would connect us to a stranger or
// to nothing. The index is read again after the open; a port that moved is
// opened again. Warnings while listing only mean the list changed meanwhile.
int openByAddress(RtMidi& midi, RtMidi::Api api, ErrorSink& sink, const QString& address,
                  const QString& portName) {
    // A JACK connection takes effect at the start of a later period; what is
    // sent before that is lost. A few periods of the usual sizes are waited
    // out here, once per open, so that a message sent right after opening
    // arrives.
    const auto settle = [api] {
        if (api == RtMidi::UNIX_JACK)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    };
    int code = kMidiErrorEndpointGone;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int index = indexOf(midi, address);
        if (index < 0)
            continue;
        sink.clear();
        midi.openPort(static_cast<unsigned int>(index), portName.toStdString());
        const bool opened = !sink.failed();
        code = opened ? kMidiNoError : sink.code();
        if (opened &&
            QString::fromStdString(midi.getPortName(static_cast<unsigned int>(index))) == address) {
            settle();
            return kMidiNoError;
        }
        midi.closePort();
        code = opened ? kMidiErrorEndpointGone : code;
    }
    sink.clear();
    return code;
}

class RtMidiFeed : public Feed {
public:
    RtMidiFeed(std::shared_ptr<Inbox> inbox, int feed) : inbox_(std::move(inbox)), feed_(feed) {}

    ~RtMidiFeed() override {
        if (in_) {
            in_->cancelCallback();
            in_->closePort();
        }
        // Destroying the RtMidi object ends its thread; only then do the inbox
        // and the error sink go.
        in_.reset();
    }

    int open(RtMidi::Api api, const QString& client, const QString& address,
             const QString& portName) {
        try {
            in_ = std::make_unique<RtMidiIn>(api, client.toStdString());
        } catch (const RtMidiError&) {
            return kMidiErrorService;
        }
        in_->setErrorCallback(&ErrorSink::report, &sink_);
        // The unit speaks in system-exclusive messages and time code: nothing
        // may be filtered.
        in_->ignoreTypes(false, false, false);
        in_->setCallback(&RtMidiFeed::onMessage, this);
        const int code = openByAddress(*in_, api, sink_, address, portName);
        if (code == kMidiNoError)
            sink_.running = true;
        return code;
    }

private:
    // RtMidi's thread: copy and hand off, nothing else.
    static void onMessage(double, std::vector<unsigned char>* message, void* user) {
        auto* self = static_cast<RtMidiFeed*>(user);
        if (message)
            self->inbox_->push(self->feed_, message->data(), message->size());
    }

    std::shared_ptr<Inbox> inbox_;
    int feed_;
    ErrorSink sink_;
    std::unique_ptr<RtMidiIn> in_;
};

class RtMidiLink : public Link {
public:
    ~RtMidiLink() override {
        if (out_)
            out_->closePort();
    }

    int open(RtMidi::Api api, const QString& client, const QString& address,
             const QString& portName) {
        try {
            out_ = std::make_unique<RtMidiOut>(api, client.toStdString());
        } catch (const RtMidiError&) {
            return kMidiErrorService;
        }
        out_->setErrorCallback(&ErrorSink::report, &sink_);
        return openByAddress(*out_, api, sink_, address, portName);
    }

    int send(const std::uint8_t* data, std::size_t size) override {
        sink_.clear();
        out_->sendMessage(data, size);
        return sink_.code();
    }

private:
    ErrorSink sink_;
    std::unique_ptr<RtMidiOut> out_;
};

class RtMidiService : public Service {
public:
    int open(const QString& clientName) override {
        apis_.clear();
        // The process id keeps our own ports apart from another program's.
        client_ = QStringLiteral("%1-%2").arg(clientName).arg(QCoreApplication::applicationPid());
        std::vector<RtMidi::Api> compiled;
        RtMidi::getCompiledApi(compiled);
        if (compiled.empty())
            return kMidiErrorNoService;
        for (RtMidi::Api api : compiled) {
            if (api == RtMidi::RTMIDI_DUMMY)
                continue;
            auto lister = std::make_unique<Lister>();
            if (lister->open(api, client_))
                apis_.push_back(std::move(lister));
            else
                sayOnceNotAnswering(api);
        }
        return kMidiNoError;
    }

    int createPort(bool input, const QString& name) override {
        (input ? inPort_ : outPort_) = name;
        return kMidiNoError;
    }

    int listSources(std::vector<ObjectDesc>& out) override { return list(ObjectKind::Source, out); }

    int listDestinations(std::vector<ObjectDesc>& out) override {
        return list(ObjectKind::Destination, out);
    }

    std::optional<ObjectDesc> find(std::int32_t id) override {
        for (const auto* list : {&sources_, &destinations_})
            for (const ObjectDesc& d : *list)
                if (d.id == id)
                    return d;
        return std::nullopt;
    }

    int connect(const ObjectDesc& source, const QString& portName,
                const std::shared_ptr<Inbox>& inbox, int feed,
                std::unique_ptr<Feed>& out) override {
        const auto api = static_cast<RtMidi::Api>(source.api);
        if (api == RtMidi::UNIX_JACK)
            return openJackFeed(client_, source.address, portName, inbox, feed, out);
        auto f = std::make_unique<RtMidiFeed>(inbox, feed);
        const int code = f->open(api, client_, source.address, portName);
        if (code == kMidiNoError)
            out = std::move(f);
        return code;
    }

    int openLink(const ObjectDesc& destination, std::unique_ptr<Link>& out) override {
        const auto api = static_cast<RtMidi::Api>(destination.api);
        if (api == RtMidi::UNIX_JACK)
            return openJackLink(client_, destination.address, outPort_, out);
        auto link = std::make_unique<RtMidiLink>();
        const int code = link->open(api, client_, destination.address, outPort_);
        if (code == kMidiNoError)
            out = std::move(link);
        return code;
    }

    // Only JACK tells when its ports go; the sequencer's are not watched.
    void watch(std::function<void()> gone) override {
        const bool jack = std::any_of(apis_.begin(), apis_.end(), [](const auto& lister) {
            return lister->api == RtMidi::UNIX_JACK;
        });
        if (!jack)
            return;
#if KESTRANE_WITH_JACK
        watch_ = std::make_unique<JackWatch>();
        if (!watch_->open(client_, std::move(gone)))
            watch_.reset();
#else
        (void)gone;
#endif
    }

    bool present(const ObjectDesc& endpoint) override {
#if KESTRANE_WITH_JACK
        if (static_cast<RtMidi::Api>(endpoint.api) != RtMidi::UNIX_JACK || !watch_)
            return true;
        return watch_->hasPort(endpoint.address);
#else
        (void)endpoint;
        return true;
#endif
    }

private:
    // A service that answered when the client was made. Its ports are listed
    // through short-lived RtMidi objects: on JACK every RtMidi object is an
    // active client that the server must run each period, and idle ones only
    // make the server late for everyone.
    struct Lister {
        RtMidi::Api api = RtMidi::UNSPECIFIED;

        bool open(RtMidi::Api which, const QString& client) {
            api = which;
            ErrorSink sink;
            try {
                RtMidiIn in(api, client.toStdString());
                RtMidiOut out(api, client.toStdString());
                in.setErrorCallback(&ErrorSink::report, &sink);
                out.setErrorCallback(&ErrorSink::report, &sink);
                // JACK only warns when its server is not there; a count makes
                // it try once more and tell us.
                in.getPortCount();
                out.getPortCount();
            } catch (const RtMidiError&) {
                return false;
            }
            return !sink.failed();
        }
    };

    int list(ObjectKind kind, std::vector<ObjectDesc>& out) {
        out.clear();
        for (const auto& lister : apis_) {
            ErrorSink sink;
            std::unique_ptr<RtMidiIn> in;
            std::unique_ptr<RtMidiOut> outObject;
            try {
                if (kind == ObjectKind::Source)
                    in = std::make_unique<RtMidiIn>(lister->api, client_.toStdString());
                else
                    outObject = std::make_unique<RtMidiOut>(lister->api, client_.toStdString());
            } catch (const RtMidiError&) {
                continue;
            }
            RtMidi* midi = in ? static_cast<RtMidi*>(in.get()) : outObject.get();
            midi->setErrorCallback(&ErrorSink::report, &sink);
            const unsigned int n = midi->getPortCount();
            for (unsigned int i = 0; i < n; ++i) {
                const QString address = QString::fromStdString(midi->getPortName(i));
                // A port gone between the count and the name has an empty name.
                if (address.isEmpty())
                    continue;
                const NameStyle style = styleOf(lister->api);
                const PortName parts = splitPortName(address, style);
                // The program's own ports are not endpoints of the service.
                if (isOwnPort(parts.model, client_, style))
                    continue;
                ObjectDesc d;
                d.kind = kind;
                d.api = static_cast<int>(lister->api);
                d.address = address;
                d.id = idFor(lister->api, kind, address);
                d.model = parts.model;
                d.name = parts.name;
                out.push_back(std::move(d));
            }
        }
        (kind == ObjectKind::Source ? sources_ : destinations_) = out;
        return kMidiNoError;
    }

    QString client_;
    QString outPort_ = QStringLiteral("out");
    QString inPort_ = QStringLiteral("in");
    std::vector<std::unique_ptr<Lister>> apis_;
    std::vector<ObjectDesc> sources_;
    std::vector<ObjectDesc> destinations_;
#if KESTRANE_WITH_JACK
    std::unique_ptr<JackWatch> watch_;
#endif
};

} // namespace

std::shared_ptr<Service> makeRtMidiService() {
    return std::make_shared<RtMidiService>();
}

} // namespace kestrane::midikit::detail
