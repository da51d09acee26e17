#pragma once

#include <functional>

#include <QString>

namespace kestrane {

// The text shown when an index error ends a handler.
inline const QString kOutOfBoundsMessage =
    QStringLiteral("An OutOfBounds Exception error has occurred!");

// Who shows the out-of-bounds message; the application installs one that opens a
// message box through the framework services. Without one the message is dropped.
void setOutOfBoundsReporter(std::function<void(const QString&)> reporter);

// Runs one handler from the event loop under the error policy: an OutOfBounds
// that escapes shows the message once, any other error is dropped, and what the
// handler did before the error stays done. Nothing unwinds into Qt.
void guard(const std::function<void()>& handler) noexcept;

// A slot for connect() that runs object's handler inside guard().
template <class T, class... Args> auto guarded(T* object, void (T::*handler)(Args...)) {
    return [object, handler](Args... args) { guard([&] { (object->*handler)(args...); }); };
}

// The policy for an error already caught (used by App::notify as a last resort).
void reportCurrentException() noexcept;

} // namespace kestrane
