#include "platform/midikit/detail/Inbox.h"

#include "platform/midikit/detail/Loss.h"

namespace kestrane::midikit::detail {

Inbox::Inbox(std::function<void()> wake, std::size_t maxMessages, std::size_t maxBytes)
    : wake_(std::move(wake)), maxMessages_(maxMessages), maxBytes_(maxBytes) {}

void Inbox::push(int feed, const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return;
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
    const bool wasEmpty = pending_.empty();
    pending_.push_back({feed, std::vector<std::uint8_t>(data, data + size)});
    pendingBytes_ += size;
    if (wasEmpty && wake_)
        wake_();
}

std::deque<Inbox::Message> Inbox::takeAll() {
    std::lock_guard lock(mutex_);
    std::deque<Message> taken;
    taken.swap(pending_);
    pendingBytes_ = 0;
    return taken;
}

void Inbox::detach() {
    std::lock_guard lock(mutex_);
    wake_ = nullptr;
}

} // namespace kestrane::midikit::detail
