#pragma once

#include <stdexcept>

namespace platform {

// Text that does not have the form a parser requires (the platform's format failure).
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform
