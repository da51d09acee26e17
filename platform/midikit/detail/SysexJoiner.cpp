/*
 * Sorts events by their first and last byte: pieces of a system-exclusive message gather in sysex_
 * until one ends in F7, while other messages go straight to deliver_. The state lives on between
 * calls, so events must be fed in arrival order.
 */
#include "platform/midikit/detail/SysexJoiner.h"

#include "platform/midikit/detail/Loss.h"

namespace kestrane::midikit::detail {

SysexJoiner::SysexJoiner(Deliver deliver, std::size_t maxSysex)
    : deliver_(std::move(deliver)), maxSysex_(maxSysex) {}

void SysexJoiner::take(const std::uint8_t* data, std::size_t size, bool lostBefore) {
    if (size == 0)
        return;
    // An event that opens with F7 counts as a continuation, so a lone F7 closes the message being
    // joined.
    const bool continuation = data[0] < 0x80 || data[0] == 0xF7;
    // Real-time messages may fall between two pieces, so they leave the joining and the skipping
    // untouched.
    const bool realTime = data[0] >= 0xF8;
    const bool ends = data[size - 1] == 0xF7;
    if (lostBefore) {
        sysex_.clear();
        skipping_ = true;
    }
    if (!continuation && !realTime)
        skipping_ = false;
    if (skipping_ && continuation) {
        skipping_ = !ends;
        return;
    }
    if (!sysex_.empty() && !continuation && !realTime) {
        sysex_.clear();
        countLostData();
    }
    if (data[0] == 0xF0 || (!sysex_.empty() && continuation)) {
        // With a limit of 10, 8 bytes held and 3 more make 11, and the message is dropped.
        if (sysex_.size() + size > maxSysex_) {
            sysex_.clear();
            countLostData();
            // The rest of this one is not counted again.
            skipping_ = !ends;
            return;
        }
        sysex_.insert(sysex_.end(), data, data + size);
        if (ends) {
            deliver_(sysex_.data(), sysex_.size());
            sysex_.clear();
        }
        return;
    }
    if (continuation) {
        // The rest of a message whose start was never seen.
        countLostData();
        return;
    }
    deliver_(data, size);
}

} // namespace kestrane::midikit::detail
