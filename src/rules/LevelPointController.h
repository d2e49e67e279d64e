#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "data/DbField.h"
#include "data/Enums.h"
#include "rules/BoughtLevels.h"

namespace Data {
class DbLevelPoint;
}

namespace Controller {

// The thirteen stats bought with level points: each level adds the row's Value. One
// LevelPointLevel per stat the design table offers, bound to the user's level-point row when the
// controller is built.
class LevelPointController {
public:
    using StatType = Data::StatType;

    class LevelPointLevel {
    public:
        LevelPointLevel(StatType type, BoughtLevels::Level Data::DbUserLevelPoint::*level, float multiply,
                        std::string form);

        // value = Level x meta.Value, in 64 bits.
        void SetValueByLevel();
        // Levels that can be added of count (-1: all unspent points), up to MaxLevel; with
        // checkPoint, 0 unless the unspent points pay for all of them.
        std::int32_t CanLevelUp(std::int32_t count, bool checkPoint) const;
        void LevelUp(std::int32_t add);
        bool CanReset() const { return Level().Value() != 0; }
        // Back to level 0; returns the level before, for the points to be returned.
        std::int32_t Reset();

        std::int64_t value = 0;
        float multiply;
        std::string form;
        // The stat's design row, looked up anew: a later table load replaces the rows.
        const Data::DbLevelPoint& meta() const;
        // The level column of the live user row.
        Data::DbField<std::int32_t>& Level() const;

    private:
        StatType type_;
        BoughtLevels::Level Data::DbUserLevelPoint::*level_;
    };

    static LevelPointController& I();
    // Binds every stat with a design row to the user's level-point row as it is now.
    LevelPointController();

    // Throws std::invalid_argument "존재하지 않는 스탯 타입" for a stat without a level.
    LevelPointLevel& Get(const Data::DbLevelPoint& row);
    // The stat's value; 0 for a stat the design table does not offer.
    std::int64_t ValueOf(StatType type) const;

private:
    std::map<StatType, LevelPointLevel> levels_;
};

}  // namespace Controller
