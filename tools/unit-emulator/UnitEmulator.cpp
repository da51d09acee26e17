/*
 * Plays the far end of a MIDI connection over JACK: it records what it hears, answers table
 * requests and sends reports and timecode on demand. Each direction has its own client. Input
 * arrives in processIn and goes through handle(); replies and other output are queued by send() in
 * a ring buffer, which processOut empties into the output port. mutex_ guards the tables, clock,
 * records and hook, while sendMutex_ admits one writer at a time to the ring. Messages flow only
 * after open() has succeeded.
 */
#include "tools/unit-emulator/UnitEmulator.h"

#include <atomic>
#include <cstdio>

#include <unistd.h>

#include <jack/midiport.h>

namespace unitemu {

namespace {

// The process id separates test processes and the counter separates emulators within one: the
// second in process 4321 is r7gpx-4321-1.
std::string uniqueName() {
    static std::atomic<int> count{0};
    return "r7gpx-" + std::to_string(::getpid()) + "-" + std::to_string(count++);
}

// A client with one MIDI port, registered before the client runs; ports
// added to or removed from a running client race with libjack's own threads.
bool openClient(const std::string& name, const std::string& port, unsigned long flags,
                JackProcessCallback process, void* user, jack_client_t*& client,
                jack_port_t*& created, std::string& why) {
    jack_status_t status{};
    // Without this option libjack may start a server of its own; here a missing server has to be
    // reported as a failure.
    client = jack_client_open(name.c_str(), JackNoStartServer, &status);
    if (!client) {
        why = "no JACK server";
        return false;
    }
    // If a step fails from here on, the client stays open in the caller's pointer, and open()
    // cleans up through close().
    created = jack_port_register(client, port.c_str(), JACK_DEFAULT_MIDI_TYPE, flags, 0);
    if (!created || jack_set_process_callback(client, process, user) != 0) {
        why = "cannot make the JACK port " + port;
        return false;
    }
    if (jack_activate(client) != 0) {
        why = "cannot start the JACK client " + name;
        return false;
    }
    return true;
}

// Stopped before closed: afterwards nothing of the client's runs any more.
void closeClient(jack_client_t*& client) {
    // Lets close() run twice or after an open() that got only halfway.
    if (!client)
        return;
    jack_deactivate(client);
    jack_client_close(client);
    client = nullptr;
}

// Shared by messages and their four-byte length prefixes, so a three-byte message takes seven
// bytes.
constexpr std::size_t kRingBytes = 1u << 16;

} // namespace

UnitEmulator::UnitEmulator(std::string name) : name_(name.empty() ? uniqueName() : name) {
    // A plausible configuration, so a reply is told apart from an empty table.
    unit_[0] = 1;
    unit_[6] = 2;
    unit_[7] = 1;
    unit_[11] = 1;
    unit_[15] = 1;
    // The two tables differ at every address, so a reply from the wrong table or a shifted address
    // shows: entry 3 is 0x03 in one and 0x43 in the other.
    for (int i = 0; i < kShortEntries; ++i) {
        interface_[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        midi_[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(0x40 + i);
    }
}

// The JACK callbacks hold a pointer to this object, so they must be stopped before it goes.
UnitEmulator::~UnitEmulator() {
    close();
}

void UnitEmulator::close() {
    // The input first: its replies write into the output's buffer.
    closeClient(inClient_);
    closeClient(outClient_);
    inPort_ = nullptr;
    outPort_ = nullptr;
    // Freed only after both clients are closed, because processOut reads from it.
    if (outRing_)
        jack_ringbuffer_free(outRing_);
    outRing_ = nullptr;
}

bool UnitEmulator::open(std::string* why) {
    std::string reason;
    outRing_ = jack_ringbuffer_create(kRingBytes);
    // The output is opened first, so a reply has somewhere to go as soon as the input runs. The
    // chain stops at the first failure.
    const bool ok = outRing_ &&
                    openClient(outputClient(), outputPort(), JackPortIsOutput,
                               &UnitEmulator::processOut, this, outClient_, outPort_, reason) &&
                    openClient(inputClient(), inputPort(), JackPortIsInput,
                               &UnitEmulator::processIn, this, inClient_, inPort_, reason);
    if (!ok) {
        close();
        if (why)
            *why = reason.empty() ? "no JACK server" : reason;
        return false;
    }
    return true;
}

// Returns null for an address outside the table. It takes no lock itself: callers hold mutex_ for
// as long as they use the pointer.
std::uint8_t* UnitEmulator::tableEntry(Table table, int address) {
    switch (table) {
    case Table::Unit:
        return address >= 0 && address < kUnitEntries ? &unit_[static_cast<std::size_t>(address)]
                                                      : nullptr;
    case Table::Interface:
        return address >= 0 && address < kShortEntries
                   ? &interface_[static_cast<std::size_t>(address)]
                   : nullptr;
    case Table::Midi:
        return address >= 0 && address < kShortEntries ? &midi_[static_cast<std::size_t>(address)]
                                                       : nullptr;
    }
    return nullptr;
}

std::uint8_t UnitEmulator::entry(Table table, int address) const {
    std::lock_guard lock(mutex_);
    // The cast only lets the const reader share the lookup; nothing is written through the
    // pointer. An address outside the table reads as 0, just like a stored 0.
    const std::uint8_t* e = const_cast<UnitEmulator*>(this)->tableEntry(table, address);
    return e ? *e : 0;
}

void UnitEmulator::setEntry(Table table, int address, std::uint8_t value) {
    std::lock_guard lock(mutex_);
    if (std::uint8_t* e = tableEntry(table, address))
        *e = value;
}

Bytes UnitEmulator::clock() const {
    std::lock_guard lock(mutex_);
    return clock_;
}

std::vector<Bytes> UnitEmulator::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

void UnitEmulator::clearReceived() {
    std::lock_guard lock(mutex_);
    received_.clear();
}

// Returns at once if enough messages are already recorded, and false when the time runs out.
// Probes do not count, and clearReceived() starts the count again.
bool UnitEmulator::waitForReceived(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, timeout, [&] { return received_.size() >= count; });
}

Bytes UnitEmulator::probe() {
    return unitMessage(0x7E, {});
}

std::size_t UnitEmulator::probesHeard() const {
    std::lock_guard lock(mutex_);
    return probes_;
}

// A probe heard before the call satisfies it too.
bool UnitEmulator::waitForProbe(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, timeout, [&] { return probes_ > 0; });
}

void UnitEmulator::setReceiveHook(std::function<void(const Bytes&)> hook) {
    std::lock_guard lock(mutex_);
    hook_ = std::move(hook);
}

void UnitEmulator::send(const Bytes& message) {
    std::lock_guard lock(sendMutex_);
    if (!outRing_ || message.empty())
        return;
    const auto size = static_cast<std::uint32_t>(message.size());
    // Room for prefix and message is checked together, so a message is queued whole or not at all.
    if (jack_ringbuffer_write_space(outRing_) < sizeof size + message.size()) {
        std::fprintf(stderr, "unit emulator: output buffer full, message dropped\n");
        return;
    }
    // The prefix becomes readable before the bytes that follow it, which is why processOut checks
    // for the full length before taking a message.
    jack_ringbuffer_write(outRing_, reinterpret_cast<const char*>(&size), sizeof size);
    jack_ringbuffer_write(outRing_, reinterpret_cast<const char*>(message.data()), size);
}

void UnitEmulator::sendReport6(std::uint8_t inputs, std::uint8_t outputs, const Timecode& tc) {
    send(report6(inputs, outputs, tc));
}

void UnitEmulator::sendReport11(std::uint16_t inputs, std::uint8_t outputs, const Timecode& reader,
                                const Timecode& timeOfDay) {
    send(report11(inputs, outputs, reader, timeOfDay));
}

void UnitEmulator::sendQuarterFrames(const Timecode& tc, Rate rate) {
    for (const Bytes& qf : quarterFrames(tc, rate))
        send(qf);
}

void UnitEmulator::sendFullTimecode(const Timecode& tc, Rate rate) {
    send(fullTimecode(tc, rate));
}

int UnitEmulator::processOut(jack_nframes_t frames, void* user) {
    auto* self = static_cast<UnitEmulator*>(user);
    void* buffer = jack_port_get_buffer(self->outPort_, frames);
    // The buffer has to be cleared in every period before events are written to it, even if none
    // follow.
    jack_midi_clear_buffer(buffer);
    std::uint32_t size = 0;
    // Peeking leaves the message in the ring until it has a place in the port buffer. With a
    // length of 3, seven bytes must be readable.
    while (jack_ringbuffer_peek(self->outRing_, reinterpret_cast<char*>(&size), sizeof size) ==
               sizeof size &&
           jack_ringbuffer_read_space(self->outRing_) >= sizeof size + size) {
        jack_midi_data_t* slot = jack_midi_event_reserve(buffer, 0, size);
        if (!slot) {
            // The rest goes next period, unless it can never fit.
            if (jack_midi_get_event_count(buffer) > 0)
                break;
            // Refused by a buffer that is still empty, the message would block all later ones, so
            // it is dropped together with its prefix.
            jack_ringbuffer_read_advance(self->outRing_, sizeof size + size);
            continue;
        }
        jack_ringbuffer_read_advance(self->outRing_, sizeof size);
        jack_ringbuffer_read(self->outRing_, reinterpret_cast<char*>(slot), size);
    }
    return 0;
}

int UnitEmulator::processIn(jack_nframes_t frames, void* user) {
    auto* self = static_cast<UnitEmulator*>(user);
    void* buffer = jack_port_get_buffer(self->inPort_, frames);
    const std::uint32_t count = jack_midi_get_event_count(buffer);
    for (std::uint32_t i = 0; i < count; ++i) {
        jack_midi_event_t event;
        // The bytes are copied because the event's memory belongs to JACK and is valid only during
        // this period.
        if (jack_midi_event_get(&event, buffer, i) == 0 && event.size > 0)
            self->handle(Bytes(event.buffer, event.buffer + event.size));
    }
    return 0;
}

void UnitEmulator::handle(const Bytes& message) {
    std::function<void(const Bytes&)> hook;
    const bool isProbe = message == probe();
    {
        std::lock_guard lock(mutex_);
        if (isProbe)
            ++probes_;
        else
            received_.push_back(message);
        // Copied under the lock but called after its release, so the hook may use methods that
        // lock mutex_ themselves.
        hook = hook_;
    }
    arrived_.notify_all();
    // A probe only raises its counter: it is not recorded, reaches no hook and gets no answer.
    if (isProbe)
        return;
    // Runs before the message is acted on, so table entries set by the hook already appear in the
    // reply.
    if (hook)
        hook(message);

    const std::optional<UnitMessage> m = parseUnitMessage(message);
    if (!m)
        return;
    // The first payload byte is the address where a reply starts; an empty payload means address
    // 0.
    const int first = m->payload.empty() ? 0 : m->payload[0];
    switch (m->command) {
    case 0x05:
        // Needs an address and a value. Further bytes are ignored, and so is an address outside
        // the table.
        if (m->payload.size() >= 2)
            setEntry(Table::Unit, m->payload[0], m->payload[1]);
        break;
    case 0x0F:
        // A payload of another length leaves the clock unchanged.
        if (m->payload.size() == kClockBytes) {
            std::lock_guard lock(mutex_);
            clock_ = m->payload;
        }
        break;
    // Each of the three replies carries the request's command plus 0x10, here 0x15 and 0x25.
    case 0x15:
        reply(0x25, Table::Unit, first);
        break;
    case 0x16:
        reply(0x26, Table::Interface, first);
        break;
    case 0x1C:
        reply(0x2C, Table::Midi, first);
        break;
    default:
        break;
    }
}

void UnitEmulator::reply(std::uint8_t command, Table table, int start) {
    // The payload repeats the start address, then carries up to kReplyValues entries. A start
    // beyond the table gives the address alone.
    Bytes payload{static_cast<std::uint8_t>(start)};
    {
        std::lock_guard lock(mutex_);
        // The reply stops at the table's end rather than invent entries.
        for (int a = start; a < start + kReplyValues; ++a) {
            const std::uint8_t* e = tableEntry(table, a);
            if (!e)
                break;
            payload.push_back(*e);
        }
    }
    // Sent after mutex_ is released, so the two locks are not held together.
    send(unitMessage(command, payload));
}

} // namespace unitemu
