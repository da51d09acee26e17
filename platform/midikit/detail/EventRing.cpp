#include "platform/midikit/detail/EventRing.h"

#include <cstring>

#include "platform/midikit/detail/Loss.h"

namespace kestrane::midikit::detail {

namespace {

// Each event is a header and its bytes; the header's top bit carries the
// event's lostBefore flag.
using Header = std::uint32_t;
constexpr Header kLostBefore = 0x80000000u;
constexpr std::size_t kMaxEvent = kLostBefore - 1;

bool isSysexPiece(std::uint8_t first) {
    return first == 0xF0 || first == 0xF7 || first < 0x80;
}

} // namespace

EventRing::EventRing(std::size_t bytes) : ring_(jack_ringbuffer_create(bytes)) {
    if (!ring_)
        return;
    // Pages are faulted in here rather than on the process thread's first
    // write; locking them may be refused without privileges, which is fine.
    jack_ringbuffer_mlock(ring_);
    std::memset(ring_->buf, 0, ring_->size);
}

EventRing::~EventRing() {
    if (ring_)
        jack_ringbuffer_free(ring_);
}

void EventRing::put(const std::uint8_t* data, std::size_t size) {
    if (!ring_ || size == 0)
        return;
    if (size <= kMaxEvent && jack_ringbuffer_write_space(ring_) >= sizeof(Header) + size) {
        const Header header = static_cast<Header>(size) | (lostBefore_ ? kLostBefore : 0);
        jack_ringbuffer_write(ring_, reinterpret_cast<const char*>(&header), sizeof header);
        jack_ringbuffer_write(ring_, reinterpret_cast<const char*>(data), size);
        lostBefore_ = false;
        return;
    }
    if (isSysexPiece(data[0]))
        countLostData();
    else
        countLostEvent();
    // A real-time message stands alone: losing it breaks no other message.
    if (data[0] < 0xF8)
        lostBefore_ = true;
}

bool EventRing::take(Event& event) {
    if (!ring_)
        return false;
    Header header = 0;
    if (jack_ringbuffer_peek(ring_, reinterpret_cast<char*>(&header), sizeof header) !=
        sizeof header)
        return false;
    const std::size_t size = header & ~kLostBefore;
    // The writer may be between the header and the bytes.
    if (jack_ringbuffer_read_space(ring_) < sizeof header + size)
        return false;
    jack_ringbuffer_read_advance(ring_, sizeof header);
    event.bytes.resize(size);
    jack_ringbuffer_read(ring_, reinterpret_cast<char*>(event.bytes.data()), size);
    event.lostBefore = (header & kLostBefore) != 0;
    return true;
}

} // namespace kestrane::midikit::detail
