#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "userdata/SaveRecord.h"

namespace Data {

class DbUserStat;

// The saved levels of the gold-bought stats.
struct Stat {
    std::int32_t attackLevel = 0;
    std::int32_t hpLevel = 0;
    std::int32_t cpLevel = 0;
    std::int32_t cdrLevel = 0;
    std::int32_t attackBonusLevel = 0;
    std::int32_t hpBonusLevel = 0;
    std::int32_t bossAttackBonusLevel = 0;

    static constexpr auto Keys() {
        return std::tuple{SaveKey{"attackLevel", &Stat::attackLevel},
                          SaveKey{"hpLevel", &Stat::hpLevel},
                          SaveKey{"cpLevel", &Stat::cpLevel},
                          SaveKey{"cdrLevel", &Stat::cdrLevel},
                          SaveKey{"attackBonusLevel", &Stat::attackBonusLevel},
                          SaveKey{"hpBonusLevel", &Stat::hpBonusLevel},
                          SaveKey{"bossAttackBonusLevel", &Stat::bossAttackBonusLevel}};
    }

    void Set(const DbUserStat& row);
    std::unique_ptr<DbUserStat> ToRow() const;
    friend bool operator==(const Stat&, const Stat&) = default;
};

}  // namespace Data
