#pragma once

#include <stdexcept>
#include <string>

namespace kestrane {

// The program's one error for an index outside a block, a list or a table.
// The application's error handler turns it into the user's message box.
class OutOfBounds : public std::out_of_range {
public:
    explicit OutOfBounds(const std::string& what) : std::out_of_range(what) {}
    // For errors raised on every broken message: no text is built for them.
    explicit OutOfBounds(const char* what) : std::out_of_range(what) {}
};

} // namespace kestrane
