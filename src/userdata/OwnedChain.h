#pragma once

#include <cstdint>

namespace Data {

// Walks of an owned-item table T (rows with Id() and an observable Have) along the design
// table's item chain, and by table order.

// Follows step(row), the next or previous id (-1 at the chain's end), from a row and returns the
// first owned row; with exceptLast the last row of the chain is never returned. A chain that names
// a row the table does not hold ends there.
template <class T, class Step>
T* FindOwned(const T& from, Step step, bool exceptLast) {
    for (std::int32_t id = step(from); id != -1;) {
        T* row = T::Get(id);
        if (!row) return nullptr;
        const std::int32_t after = step(*row);
        if (exceptLast && after == -1) return nullptr;
        if (row->Have.Value()) return row;
        id = after;
    }
    return nullptr;
}

// The first row in table order with a greater id.
template <class T>
T* NextInTable(const T& row) {
    return T::Get([&row](const T& other) { return other.Id() > row.Id(); });
}

// The first row in table order whose NextInTable is this row.
template <class T>
T* PrevInTable(const T& row) {
    return T::Get([&row](const T& other) { return NextInTable(other) == &row; });
}

}  // namespace Data
