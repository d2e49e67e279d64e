#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace Features {

// Marks an instance that goes back to its pool on release instead of being destroyed.
class Poolable : public engine::Component {
public:
    // True while the instance is taken from its pool.
    bool IsUsing = false;

private:
    friend class Pool;

    std::uint64_t pool_ = 0;  // the pool that made it; 0 for none
    bool idle_ = false;       // on that pool's idle stack
};

}  // namespace Features
