#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tools/unit-emulator/UnitFrame.h"

#include <jack/jack.h>
#include <jack/ringbuffer.h>

namespace unitemu {

// A stand-in for the unit on a JACK MIDI server: a JACK MIDI output that the
// unit talks on and a JACK MIDI input it listens to. It answers
// configuration requests from its own tables, applies configuration writes,
// keeps every message it receives and sends reports and time code on request.
// Replies go out from JACK's thread; every call here is safe from any thread.
class UnitEmulator {
public:
    // `name` prefixes the two JACK clients; empty picks one unique to the
    // process, so parallel test processes on one server keep apart.
    explicit UnitEmulator(std::string name = {});
    ~UnitEmulator();
    UnitEmulator(const UnitEmulator&) = delete;
    UnitEmulator& operator=(const UnitEmulator&) = delete;

    // False, with the reason, when no JACK server answers.
    bool open(std::string* why = nullptr);

    // What the two JACK clients' names begin with; a new emulator of the same
    // name shows the same ports again.
    const std::string& name() const { return name_; }
    // The ports as MIDI clients list them: client name and port name.
    std::string outputClient() const { return name_ + "-out"; }
    std::string outputPort() const { return "midi_out"; }
    std::string inputClient() const { return name_ + "-in"; }
    std::string inputPort() const { return "midi_in"; }

    static constexpr int kUnitEntries = 257;
    static constexpr int kShortEntries = 33;
    enum class Table { Unit, Interface, Midi };
    std::uint8_t entry(Table table, int address) const;
    void setEntry(Table table, int address, std::uint8_t value);

    // The seven bytes of the last clock command, as sent: hour, minute,
    // second, year, month, day, day of the week, packed BCD. Empty until one
    // arrives.
    Bytes clock() const;

    // Every message received so far, oldest first.
    std::vector<Bytes> received() const;
    void clearReceived();
    // Waits until at least `count` messages have been received.
    bool waitForReceived(std::size_t count, std::chrono::milliseconds timeout) const;
    // A JACK connection takes effect some periods after it is made, later on
    // a busy server, and what is sent before that is lost. Tests send this
    // message, which the unit ignores, until one gets through; the unit counts
    // it instead of keeping it, so a late copy never shows among the messages.
    static Bytes probe();
    std::size_t probesHeard() const;
    bool waitForProbe(std::chrono::milliseconds timeout) const;

    // Called on JACK's thread for every received message (for the console tool).
    void setReceiveHook(std::function<void(const Bytes&)> hook);

    // Sends one message as one MIDI event.
    void send(const Bytes& message);
    void sendReport6(std::uint8_t inputs, std::uint8_t outputs, const Timecode& tc);
    void sendReport11(std::uint16_t inputs, std::uint8_t outputs, const Timecode& reader,
                      const Timecode& timeOfDay);
    void sendQuarterFrames(const Timecode& tc, Rate rate);
    void sendFullTimecode(const Timecode& tc, Rate rate);

    static constexpr std::size_t kClockBytes = 7;
    // How many values a configuration reply carries after its start address.
    static constexpr int kReplyValues = 8;

private:
    static int processIn(jack_nframes_t frames, void* user);
    static int processOut(jack_nframes_t frames, void* user);
    void close();
    void handle(const Bytes& message);
    std::uint8_t* tableEntry(Table table, int address);
    void reply(std::uint8_t command, Table table, int start);

    std::string name_;
    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    std::array<std::uint8_t, kUnitEntries> unit_{};
    std::array<std::uint8_t, kShortEntries> interface_{};
    std::array<std::uint8_t, kShortEntries> midi_{};
    Bytes clock_;
    std::vector<Bytes> received_;
    std::size_t probes_ = 0;
    std::function<void(const Bytes&)> hook_;
    // Sends come from any thread, replies from JACK's: one writer at a time.
    std::mutex sendMutex_;
    jack_ringbuffer_t* outRing_ = nullptr;
    jack_client_t* outClient_ = nullptr;
    jack_port_t* outPort_ = nullptr;
    jack_client_t* inClient_ = nullptr;
    jack_port_t* inPort_ = nullptr;
};

} // namespace unitemu
