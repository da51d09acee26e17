#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace kestrane::midikit::detail {

// The hand-off between the service's threads and the port's thread. A
// producer only copies bytes in here; the first message into an empty inbox
// asks the consumer's thread, once, to take everything pending.
class Inbox {
public:
    struct Message {
        int feed; // which connection of the port it came through
        std::vector<std::uint8_t> bytes;
    };

    // Called under a lock of its own that detach() takes too, so the consumer
    // cannot go away while the wake-up is posted. The messages' lock is let go
    // first: the thread woken takes them at once, and would otherwise find
    // that lock still held and go back to sleep until the producer let it go.
    explicit Inbox(std::function<void()> wake, std::size_t maxMessages = 65536,
                   std::size_t maxBytes = 16u << 20);

    // Safe from any thread. A message that does not fit is dropped and
    // counted in the kit's lost-data counters.
    void push(int feed, const std::uint8_t* data, std::size_t size);
    std::deque<Message> takeAll();
    // After this no wake-up is posted any more.
    void detach();

private:
    std::mutex mutex_;
    std::deque<Message> pending_;
    std::size_t pendingBytes_ = 0;
    std::mutex wakeMutex_;
    std::function<void()> wake_;
    const std::size_t maxMessages_;
    const std::size_t maxBytes_;
};

} // namespace kestrane::midikit::detail
