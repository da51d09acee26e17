#include "platform/midikit/detail/Inbox.h"

#include "platform/midikit/detail/Loss.h"

namespace kestrane::midikit::detail {

Inbox::Inbox(std::function<void()> wake, std::size_t maxMessages, std::size_t maxBytes)
    : wake_(std::move(wake)), maxMessages_(maxMessages), maxBytes_(maxBytes) {}

void Inbox::push(int feed, const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return;
    bool wasEmpty = false;
    {
        std::lock_guard lock(mutex_);
        if (pending_.size() >= maxMessages_ || pendingBytes_ + size > maxBytes_) {
            // The consumer's thread is stuck; dropping keeps memory bounded, and
            // the counters tell the user something was lost.
            if (data[0] == 0xF0)
                countLostData();
            else
                countLostEvent();
            return;
        }
        wasEmpty = pending_.empty();
        pending_.push_back({feed, std::vector<std::uint8_t>(data, data + size)});
        pendingBytes_ += size;
    }
    // The consumer may have taken this message already, through an earlier
    // wake-up; one more only finds the inbox empty. What it must never miss is
    // a message that went into an empty inbox, and each such gets its own.
    if (wasEmpty) {
        std::lock_guard lock(wakeMutex_);
        if (wake_)
            wake_();
    }
}

std::deque<Inbox::Message> Inbox::takeAll() {
    std::lock_guard lock(mutex_);
    std::deque<Message> taken;
    taken.swap(pending_);
    pendingBytes_ = 0;
    return taken;
}

void Inbox::detach() {
    std::lock_guard lock(wakeMutex_);
    wake_ = nullptr;
}

} // namespace kestrane::midikit::detail
