#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/Seam.h"
#include "data/DbMonster.h"
#include "data/IDbStage.h"
#include "field/UnitRules.h"

namespace Fight::Testing {

using platform::BigInteger;

// A stage row whose answers a test sets.
struct FakeStage final : Data::IDbStage {
    bool boss = false;
    Data::StageType type = Data::StageType::Normal;
    BigInteger attack{100};
    BigInteger hp{1000};
    std::int32_t coolTime = 3, bigCoolTime = 1;
    std::int32_t maxCount = 20, minCount = 5, bigMinCount = 8;
    std::int32_t spawnCount = 5, bigSpawnCount = 10;
    std::vector<const Data::DbMonster*> monsters;
    mutable std::size_t nextMonster = 0;

    bool IsBoss() const override { return boss; }
    const Data::DbMonster& GetRandomMonster() const override { return *monsters.at(nextMonster++ % monsters.size()); }
    std::int32_t GetStageGoalCount() const override { return 10; }
    Data::StageType GetStageType() const override { return type; }
    BigInteger GetMonsterAttack() const override { return attack; }
    BigInteger GetMonsterHp() const override { return hp; }
    std::int32_t GetSpawnCoolTime(bool big) const override { return big ? bigCoolTime : coolTime; }
    std::int32_t GetMaxMonsterCount() const override { return maxCount; }
    std::int32_t GetMinSpawnCount(bool big) const override { return big ? bigMinCount : minCount; }
    std::int32_t GetSpawnCount(bool big) const override { return big ? bigSpawnCount : spawnCount; }
    BigInteger GetPower() const override { return BigInteger(0); }
    std::string GetBossResource() const override { return {}; }
    std::string GetBackground() const override { return {}; }
    Managers::Base::BGMType GetBGM() const override { return {}; }
};

// Play rules that record what the units told them; installed while it lives.
struct FakeUnitRules final : IUnitRules {
    FakeStage stage;
    std::map<Data::StatType, std::int64_t> heroStats;
    BigInteger bibleHp{500};
    std::vector<BigInteger> redBar;
    std::vector<std::pair<Data::FieldType, int>> kills;
    bool powerSave = false;
    BigInteger trainingDamage{0};
    Utils::SeamInstall<IUnitRules> install{UnitRules(), *this};

    const Data::IDbStage* StageRow() const override { return &stage; }
    std::int64_t HeroStat(Data::StatType type) const override {
        auto found = heroStats.find(type);
        return found == heroStats.end() ? 0 : found->second;
    }
    BigInteger BibleHp() const override { return bibleHp; }
    void SetRedProgress(const BigInteger& hp) override { redBar.push_back(hp); }
    void KillMonster(Data::FieldType field, int stage) override { kills.emplace_back(field, stage); }
    bool IsPowerSave() const override { return powerSave; }
    void ResetTrainingDamage() override { trainingDamage = BigInteger(0); }
    void AddTrainingDamage(const BigInteger& damage) override { trainingDamage += damage; }
};

}  // namespace Fight::Testing
