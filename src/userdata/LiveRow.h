#pragma once

#include <stdexcept>
#include <string>

namespace Data {

// The row with id 0 of a single-row live table, which the snapshot reads at every save.
template <class T>
T& LiveRow(const char* table) {
    T* row = T::Get(0);
    if (!row) throw std::logic_error(std::string(table) + " has no row to save");
    return *row;
}

}  // namespace Data
