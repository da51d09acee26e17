#pragma once

#include <QString>

namespace kestrane::capture {

// How writing or reading a file went. On failure nothing the caller holds has
// changed; error is the system's reason, for the caller's message or log.
struct FileResult {
    bool ok = false;
    QString error;

    explicit operator bool() const { return ok; }
};

} // namespace kestrane::capture
