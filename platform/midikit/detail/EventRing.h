#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <jack/ringbuffer.h>

namespace kestrane::midikit::detail {

// MIDI events on their way from JACK's process thread to an ordinary thread.
// The writer never locks, allocates or waits: the memory is taken and touched
// when the ring is made, and an event that does not fit is dropped and counted
// in the kit's lost-data counters. One writer thread and one reader thread.
class EventRing {
public:
    struct Event {
        std::vector<std::uint8_t> bytes;
        // A message or a piece of system-exclusive was dropped just before
        // this event, so a message being joined across events is broken.
        bool lostBefore = false;
    };

    explicit EventRing(std::size_t bytes);
    ~EventRing();
    EventRing(const EventRing&) = delete;
    EventRing& operator=(const EventRing&) = delete;

    // False when the memory could not be had.
    bool valid() const { return ring_ != nullptr; }

    // The writer's side.
    void put(const std::uint8_t* data, std::size_t size);

    // The reader's side: the oldest whole event, or false when none waits.
    bool take(Event& event);

private:
    jack_ringbuffer_t* ring_;
    bool lostBefore_ = false;
};

} // namespace kestrane::midikit::detail
