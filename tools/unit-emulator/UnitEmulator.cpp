#include "UnitEmulator.h"

#include <atomic>
#include <cstdio>

#include <unistd.h>

#include <RtMidi.h>

namespace unitemu {

namespace {

std::string uniqueName() {
    static std::atomic<int> count{0};
    return "r7gpx-" + std::to_string(::getpid()) + "-" + std::to_string(count++);
}

// JACK only warns when its server is missing; this turns the warning into an answer.
struct Probe {
    bool failed = false;
    std::string message;
    static void report(RtMidiError::Type type, const std::string& text, void* user) {
        if (type == RtMidiError::DEBUG_WARNING)
            return;
        auto* p = static_cast<Probe*>(user);
        p->failed = true;
        p->message = text;
    }
};

} // namespace

UnitEmulator::UnitEmulator(std::string name) : name_(name.empty() ? uniqueName() : name) {
    // A plausible configuration, so a reply is told apart from an empty table.
    unit_[0] = 1;
    unit_[6] = 2;
    unit_[7] = 1;
    unit_[11] = 1;
    unit_[15] = 1;
    for (int i = 0; i < kShortEntries; ++i) {
        interface_[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        midi_[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(0x40 + i);
    }
}

UnitEmulator::~UnitEmulator() {
    if (in_) {
        in_->cancelCallback();
        in_->closePort();
    }
    in_.reset();
    if (out_)
        out_->closePort();
}

bool UnitEmulator::open(std::string* why) {
    Probe probe;
    try {
        out_ = std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, outputClient());
        out_->setErrorCallback(&Probe::report, &probe);
        out_->getPortCount();
        if (!probe.failed)
            out_->openVirtualPort(outputPort());
        if (!probe.failed) {
            in_ = std::make_unique<RtMidiIn>(RtMidi::UNIX_JACK, inputClient());
            in_->setErrorCallback(&Probe::report, &probe);
            in_->getPortCount();
        }
        if (!probe.failed) {
            in_->ignoreTypes(false, false, false);
            in_->setCallback(&UnitEmulator::onMessage, this);
            in_->openVirtualPort(inputPort());
        }
    } catch (const RtMidiError& e) {
        probe.failed = true;
        probe.message = e.getMessage();
    }
    if (probe.failed) {
        if (why)
            *why = probe.message.empty() ? "no JACK server" : probe.message;
        in_.reset();
        out_.reset();
        return false;
    }
    // Later errors (a full JACK buffer) must not go to the probe on this stack,
    // nor be thrown out of a send.
    out_->setErrorCallback(&UnitEmulator::onError, this);
    in_->setErrorCallback(&UnitEmulator::onError, this);
    return true;
}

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
    const std::uint8_t* e = const_cast<UnitEmulator*>(this)->tableEntry(table, address);
    return e ? *e : 0;
}

void UnitEmulator::setEntry(Table table, int address, std::uint8_t value) {
    std::lock_guard lock(mutex_);
    if (std::uint8_t* e = tableEntry(table, address))
        *e = value;
}

std::vector<Bytes> UnitEmulator::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

void UnitEmulator::clearReceived() {
    std::lock_guard lock(mutex_);
    received_.clear();
}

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
    if (out_ && !message.empty())
        out_->sendMessage(message.data(), message.size());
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

void UnitEmulator::onError(RtMidiError::Type type, const std::string& text, void*) {
    if (type != RtMidiError::DEBUG_WARNING)
        std::fprintf(stderr, "unit emulator: %s\n", text.c_str());
}

void UnitEmulator::onMessage(double, std::vector<unsigned char>* message, void* user) {
    if (message)
        static_cast<UnitEmulator*>(user)->handle(*message);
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
        hook = hook_;
    }
    arrived_.notify_all();
    if (isProbe)
        return;
    if (hook)
        hook(message);

    const std::optional<UnitMessage> m = parseUnitMessage(message);
    if (!m)
        return;
    const int first = m->payload.empty() ? 0 : m->payload[0];
    switch (m->command) {
    case 0x05:
        if (m->payload.size() >= 2)
            setEntry(Table::Unit, m->payload[0], m->payload[1]);
        break;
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
    send(unitMessage(command, payload));
}

} // namespace unitemu
