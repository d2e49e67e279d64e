/*
 * Keeps the main-quest place as four plain values and maps each to its DbUserMainQuest column
 * through Keys, which the shared copy helpers rely on.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "userdata/DbUserMainQuest.h"
#include "userdata/SaveField.h"

namespace Data {

// The saved place in the main-quest chain.
struct MainQuest {
    std::int32_t questId = 0;
    bool isOnGuide = false;
    std::int32_t doCount = 0;
    std::int32_t loopCount = 0;

    static constexpr auto Keys() {
        // No entry gives a starting value, so a new player begins with quest id 0, the guide off
        // and both counts at zero.
        return std::tuple{SaveField{"questId", &MainQuest::questId, &DbUserMainQuest::QuestId},
                          SaveField{"isOnGuide", &MainQuest::isOnGuide, &DbUserMainQuest::IsOnGuide},
                          SaveField{"doCount", &MainQuest::doCount, &DbUserMainQuest::DoCount},
                          SaveField{"loopCount", &MainQuest::loopCount, &DbUserMainQuest::LoopCount}};
    }

    void Set(const DbUserMainQuest& row) { CopyFromRow(*this, row); }
    std::unique_ptr<DbUserMainQuest> ToRow() const { return RowFromRecord<DbUserMainQuest>(*this); }
    friend bool operator==(const MainQuest&, const MainQuest&) = default;
};

}  // namespace Data
