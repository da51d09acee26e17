/*
 * Merges notices through pending_: the first raise() posts, and later ones return early until
 * taken() clears the flag.
 */
#include "platform/midikit/detail/ChangeNotice.h"

namespace kestrane::midikit::detail {

ChangeNotice::ChangeNotice(std::function<void()> post) : post_(std::move(post)) {}

void ChangeNotice::raise() {
    if (pending_.exchange(true))
        return;
    std::lock_guard lock(mutex_);
    if (post_)
        post_();
}

void ChangeNotice::taken() {
    pending_ = false;
}

// Waits for a post in progress, which holds this lock.
void ChangeNotice::detach() {
    std::lock_guard lock(mutex_);
    post_ = nullptr;
}

} // namespace kestrane::midikit::detail
