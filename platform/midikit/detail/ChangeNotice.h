#pragma once

#include <atomic>
#include <functional>
#include <mutex>

namespace kestrane::midikit::detail {

// Tells the consumer's thread, from any thread, that something changed at the
// service. Notices that come while one is still on its way make no second
// one: the consumer looks at the whole state when it gets there.
class ChangeNotice {
public:
    // `post` hands the consumer's work to its thread; it is called with the
    // notice's lock held, so the consumer cannot go away meanwhile.
    explicit ChangeNotice(std::function<void()> post);

    void raise();
    // The consumer's thread, before it looks at the state: a change after this
    // raises a new notice.
    void taken();
    // After this no notice is posted any more.
    void detach();

private:
    std::mutex mutex_;
    std::function<void()> post_;
    std::atomic<bool> pending_{false};
};

} // namespace kestrane::midikit::detail
