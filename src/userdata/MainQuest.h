#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "userdata/SaveRecord.h"

namespace Data {

class DbUserMainQuest;

// The saved place in the main-quest chain.
struct MainQuest {
    std::int32_t questId = 0;
    bool isOnGuide = false;
    std::int32_t doCount = 0;
    std::int32_t loopCount = 0;

    static constexpr auto Keys() {
        return std::tuple{SaveKey{"questId", &MainQuest::questId}, SaveKey{"isOnGuide", &MainQuest::isOnGuide},
                          SaveKey{"doCount", &MainQuest::doCount}, SaveKey{"loopCount", &MainQuest::loopCount}};
    }

    void Set(const DbUserMainQuest& row);
    std::unique_ptr<DbUserMainQuest> ToRow() const;
    friend bool operator==(const MainQuest&, const MainQuest&) = default;
};

}  // namespace Data
