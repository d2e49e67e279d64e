#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "data/DbField.h"
#include "data/Enums.h"
#include "rules/BoughtLevels.h"
#include "platform/bigint/BigInteger.h"

namespace Data {
class DbStat;
}

namespace Controller {

// The seven gold-bought stats: each level's value and gold price come from the stat's level
// curve. One StatLevel per stat, bound to the user's stat row when the controller is built.
class StatController {
public:
    using BigInteger = platform::BigInteger;
    using StatType = Data::StatType;

    class StatLevel {
    public:
        StatLevel(StatType type, BoughtLevels::Level Data::DbUserStat::*level, float multiply, std::string form,
                  Data::QuestType questType);

        StatType GetStatType() const;
        void SetValueByLevel();
        BigInteger GetCostForLevel(std::int32_t level) const;
        // Levels that can be bought of count (-1: as many as the gold pays for), up to the
        // maximum; with checkGold, 0 unless the gold pays for all of them.
        std::int32_t CanLevelUp(std::int32_t count, bool checkGold) const;
        BigInteger GetNeedGoldForLevelUp(std::int32_t levelUpCount) const;
        void LevelUp(std::int32_t levelUpCount);
        float GetStatValueMultiplied(std::int32_t level) const;
        std::int32_t MaxLevel() const;

        std::int64_t value = 0;
        float multiply;
        std::string form;
        // The level column of the live user row.
        Data::DbField<std::int32_t>& Level() const;
        Data::QuestType questType;

    private:
        // The stat, not its design row: a later table load replaces the rows.
        StatType type_;
        BoughtLevels::Level Data::DbUserStat::*level_;
        std::int32_t GetMaxLevelUpAffordable(std::int32_t toGo) const;
    };

    static StatController& I();
    // Binds every stat to the user's stat row as it is now.
    StatController();

    // Throws std::invalid_argument "존재하지 않는 스탯 타입" for a stat without gold levels.
    StatLevel& Get(StatType type);

private:
    std::map<StatType, StatLevel> levels_;
};

}  // namespace Controller
