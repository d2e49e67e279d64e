#pragma once

#include <string>

#include "platform/Expected.h"

namespace platform::nrbf {

// Why a stream or a table was refused, in words a designer can act on.
struct Error {
    std::string message;
};

template <class T>
using Result = Expected<T, Error>;

inline Unexpected<Error> Fail(std::string message) {
    return Unexpected<Error>{Error{std::move(message)}};
}

} // namespace platform::nrbf
