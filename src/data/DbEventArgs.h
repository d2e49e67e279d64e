#pragma once

#include <cstdint>

namespace Data {

// What a field or row change event carries: the id of the changed row, or one the raiser chose.
struct DbEventArgs {
    std::int32_t Id = 0;
};

}  // namespace Data
