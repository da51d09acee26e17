#include "platform/midikit/detail/Ids.h"

#include <atomic>

namespace kestrane::midikit::detail {

std::int32_t newObjectID() {
    // High enough that the small IDs tests give their scripted devices never meet it.
    static std::atomic<std::int32_t> next{0x40000000};
    return next++;
}

} // namespace kestrane::midikit::detail
