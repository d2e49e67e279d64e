#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "userdata/SaveRecord.h"

namespace Data {

class DbUserLevelPoint;

// The saved level points spent on each point stat.
struct LevelPoint {
    std::int32_t attackLevel = 0;
    std::int32_t hpLevel = 0;
    std::int32_t cpLevel = 0;
    std::int32_t cdrLevel = 0;
    std::int32_t sdLevel = 0;
    std::int32_t ebrLevel = 0;
    std::int32_t gbrLevel = 0;
    std::int32_t dashAttackBonusLevel = 0;
    std::int32_t debuffMonsterAttackLevel = 0;
    std::int32_t debuffMonsterHpLevel = 0;
    std::int32_t wisdomAttackBonusLevel = 0;
    std::int32_t wisdomHpBonusLevel = 0;
    std::int32_t soulAttackBonusLevel = 0;
    std::int32_t soulHpBonusLevel = 0;

    static constexpr auto Keys() {
        return std::tuple{SaveKey{"attackLevel", &LevelPoint::attackLevel},
                          SaveKey{"hpLevel", &LevelPoint::hpLevel},
                          SaveKey{"cpLevel", &LevelPoint::cpLevel},
                          SaveKey{"cdrLevel", &LevelPoint::cdrLevel},
                          SaveKey{"sdLevel", &LevelPoint::sdLevel},
                          SaveKey{"ebrLevel", &LevelPoint::ebrLevel},
                          SaveKey{"gbrLevel", &LevelPoint::gbrLevel},
                          SaveKey{"dashAttackBonusLevel", &LevelPoint::dashAttackBonusLevel},
                          SaveKey{"debuffMonsterAttackLevel", &LevelPoint::debuffMonsterAttackLevel},
                          SaveKey{"debuffMonsterHpLevel", &LevelPoint::debuffMonsterHpLevel},
                          SaveKey{"wisdomAttackBonusLevel", &LevelPoint::wisdomAttackBonusLevel},
                          SaveKey{"wisdomHpBonusLevel", &LevelPoint::wisdomHpBonusLevel},
                          SaveKey{"soulAttackBonusLevel", &LevelPoint::soulAttackBonusLevel},
                          SaveKey{"soulHpBonusLevel", &LevelPoint::soulHpBonusLevel}};
    }

    void Set(const DbUserLevelPoint& row);
    std::unique_ptr<DbUserLevelPoint> ToRow() const;
    friend bool operator==(const LevelPoint&, const LevelPoint&) = default;
};

}  // namespace Data
