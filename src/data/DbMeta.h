#pragma once

#include <vector>

namespace Data {

// What a design table's asset holds: every row of the table, in row order.
template <class T>
class DbMeta {
public:
    explicit DbMeta(std::vector<T> rows) : meta(std::move(rows)) {}

    std::vector<T> meta;
};

}  // namespace Data
