#pragma once

#include <cstdint>

namespace UIs {

// One entry of a stage dungeon's list: the stage id of a level-table row.
struct DungeonStageItem {
    std::int32_t level = 0;
};

}  // namespace UIs
