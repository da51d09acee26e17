#include "core/ErrorGuard.h"

#include <stdexcept>

namespace kestrane {

namespace {
std::function<void(const QString&)>& reporter() {
    static std::function<void(const QString&)> r;
    return r;
}
} // namespace

void setOutOfBoundsReporter(std::function<void(const QString&)> r) {
    reporter() = std::move(r);
}

void reportCurrentException() noexcept {
    try {
        throw;
    } catch (const std::out_of_range&) {
        // OutOfBounds and the standard containers' at() alike: an index outside its range.
        try {
            if (reporter())
                reporter()(kOutOfBoundsMessage);
        } catch (...) {
            // A failing reporter must not take the program down.
        }
    } catch (...) {
        // Every other error is dropped silently.
    }
}

void guard(const std::function<void()>& handler) noexcept {
    try {
        handler();
    } catch (...) {
        reportCurrentException();
    }
}

} // namespace kestrane
