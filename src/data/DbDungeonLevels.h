#pragma once

// The level tables of the dungeons, one row per dungeon level from 1. All but the pet dungeon
// give their monster values as ten-thousandths of a ladder stage's and turn them into values
// when they load, so they load after DbStageLevel.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/DbModel.h"
#include "data/DbStageLevel.h"
#include "data/StageRow.h"

namespace Data {

// Factors are in ten-thousandths: 10000 copies the stage's value.
inline constexpr std::int32_t kStageScale = 10000;

// Replaces each row's factors by the values they make of the row's ladder stage, truncating
// toward zero. A row whose stage is missing throws; the rows before it stay scaled.
template <class T>
void ScaleByStageLevel() {
    T::ForEach([](T& row) {
        const DbStageLevel* stage = DbStageLevel::Get(row.Stage);
        if (!stage) {
            throw std::out_of_range("row " + std::to_string(row.Id) + ": DbStageLevel has no stage " +
                                    std::to_string(row.Stage));
        }
        row.MonsterAttack = stage->MonsterAttack * row.MonsterAttack / kStageScale;
        row.MonsterHp = stage->MonsterHp * row.MonsterHp / kStageScale;
        row.Power = stage->Power * row.Power / kStageScale;
    });
}

// One line for every level of T that its reward table R lacks.
template <class T, class R>
std::vector<std::string> LevelsWithoutReward() {
    std::vector<std::string> problems;
    T::ForEach([&](const T& level) {
        if (!R::Have(level.Id)) {
            problems.push_back(R::Binding().Schema().className + " has no row for level " + std::to_string(level.Id) +
                               " of " + T::Binding().Schema().className);
        }
    });
    return problems;
}

// A new player starts every dungeon on level 1.
template <class T>
std::vector<RowProblem> CheckDungeonLevels(const RowList<T>& rows) {
    std::vector<RowProblem> problems = RequireKey(rows, 1, "a new player starts on");
    Append(problems, CheckStageRows(rows));
    return problems;
}

template <class T, class Waves>
class ScaledDungeonLevel : public DbModel<T>, public Waves {
public:
    std::int32_t Stage = 0;  // the ladder stage whose values the factors scale

    void Load() override {
        DbModel<T>::Load();
        ScaleByStageLevel<T>();
    }

    static std::vector<RowProblem> CheckRows(const RowList<T>& rows) { return CheckDungeonLevels(rows); }
    static std::vector<std::string> CheckLinks() { return MissingMonsters<T>(); }
};

// Awakening, skill growth, unlimited ground and guild raid levels.
template <class T>
class RangedDungeonLevel : public ScaledDungeonLevel<T, RangedStageRow> {
public:
    Managers::Base::BGMType GetBGM() const override { return Managers::Base::BGMType::Dungeon1; }

    static platform::nrbf::RowBinding<T> MakeBinding(std::string className, std::string assetName) {
        return {std::move(className),
                std::move(assetName),
                {{"Id", &T::Id},
                 {"StageType", &T::StageType},
                 {"Stage", &T::Stage},
                 {"MinSpawnCount", &T::MinSpawnCount},
                 {"MaxSpawnCount", &T::MaxSpawnCount},
                 {"MaxMonsterCount", &T::MaxMonsterCount},
                 {"SpawnCoolTime", &T::SpawnCoolTime},
                 {"GoalCount", &T::GoalCount},
                 {"MonsterAttack", &T::MonsterAttack},
                 {"MonsterHp", &T::MonsterHp},
                 {"Power", &T::Power},
                 {"Monsters", &T::Monsters},
                 {"Background", &T::Background}}};
    }
};

// The weapon and accessory growth dungeons: waves of one fixed size.
template <class T>
class GrowthDungeonLevel : public ScaledDungeonLevel<T, FixedStageRow> {
public:
    Managers::Base::BGMType GetBGM() const override { return Managers::Base::BGMType::Dungeon3; }

    static platform::nrbf::RowBinding<T> MakeBinding(std::string className, std::string assetName) {
        return {std::move(className),
                std::move(assetName),
                {{"Id", &T::Id},
                 {"StageType", &T::StageType},
                 {"Stage", &T::Stage},
                 {"SpawnCount", &T::SpawnCount},
                 {"MaxMonsterCount", &T::MaxMonsterCount},
                 {"SpawnCoolTime", &T::SpawnCoolTime},
                 {"GoalCount", &T::GoalCount},
                 {"MonsterAttack", &T::MonsterAttack},
                 {"MonsterHp", &T::MonsterHp},
                 {"Power", &T::Power},
                 {"Monsters", &T::Monsters},
                 {"Background", &T::Background}}};
    }
};

class DbAwakeningDungeonLevel : public RangedDungeonLevel<DbAwakeningDungeonLevel> {
public:
    static const platform::nrbf::RowBinding<DbAwakeningDungeonLevel>& Binding();

    // Its reward table loads before it, so the pairing is checked here.
    static std::vector<std::string> CheckLinks();
};

class DbSkillGrowthDungeonLevel : public RangedDungeonLevel<DbSkillGrowthDungeonLevel> {
public:
    static const platform::nrbf::RowBinding<DbSkillGrowthDungeonLevel>& Binding();
};

class DbUnlimitedGroundLevel : public RangedDungeonLevel<DbUnlimitedGroundLevel> {
public:
    static const platform::nrbf::RowBinding<DbUnlimitedGroundLevel>& Binding();
};

class DbGuildDungeonLevel : public RangedDungeonLevel<DbGuildDungeonLevel> {
public:
    static const platform::nrbf::RowBinding<DbGuildDungeonLevel>& Binding();
};

class DbWeaponGrowthDungeonLevel : public GrowthDungeonLevel<DbWeaponGrowthDungeonLevel> {
public:
    static const platform::nrbf::RowBinding<DbWeaponGrowthDungeonLevel>& Binding();
};

// Every accessory growth level is fought as a boss, whatever its stage kind.
class DbAccessoryGrowthDungeonLevel : public GrowthDungeonLevel<DbAccessoryGrowthDungeonLevel> {
public:
    static const platform::nrbf::RowBinding<DbAccessoryGrowthDungeonLevel>& Binding();

    bool IsBoss() const override { return true; }
};

// The pet dungeon's levels hold their monster values as they are.
class DbPetDungeonLevel : public DbModel<DbPetDungeonLevel>, public RangedStageRow {
public:
    Managers::Base::BGMType GetBGM() const override { return Managers::Base::BGMType::Dungeon2; }

    static std::vector<RowProblem> CheckRows(const RowList<DbPetDungeonLevel>& rows) {
        return CheckDungeonLevels(rows);
    }
    static std::vector<std::string> CheckLinks() { return MissingMonsters<DbPetDungeonLevel>(); }
    static const platform::nrbf::RowBinding<DbPetDungeonLevel>& Binding();
};

}  // namespace Data
