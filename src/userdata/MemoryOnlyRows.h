#pragma once

#include <stdexcept>

namespace Data {

// Loading a memory-only table with saved rows is a programming error.
[[noreturn]] inline void RefuseSavedRows() { throw std::logic_error("Should not be called"); }

}  // namespace Data
