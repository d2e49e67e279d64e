/*
 * Fakes for the stage row, the hero's and units' rules, the field parts and the hero, for tests of
 * fight code. Tests set public fields to choose the answers and read other public fields to see
 * what was recorded. The two rule fakes install themselves through a member, so creating one is
 * enough, while the field parts and the hero have to be handed over. FakeUnitRules holds its own
 * FakeStage and returns it as the current row, so a test shapes the stage through it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Seam.h"
#include "data/DbMonster.h"
#include "data/IDbStage.h"
#include "field/FieldParts.h"
#include "field/HeroRules.h"
#include "field/IFightUnit.h"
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
    // Pointers only: the rows belong to the test and must outlive this object's use.
    std::vector<const Data::DbMonster*> monsters;
    // Mutable because GetRandomMonster is const but has to move on to the next row.
    mutable std::size_t nextMonster = 0;

    bool IsBoss() const override { return boss; }
    // Goes through the rows in turn instead of at random, so tests can predict the order: two rows
    // give 0, 1, 0. At least one row must be set first, because the index is taken modulo the
    // size.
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

// Stats that a test sets; a walk of 2 and a dash of 10 units a second.
struct FakeHeroRules final : IHeroRules {
    float MoveSpeed(bool isDash) const override { return isDash ? 10.f : 2.f; }
    bool IsCritical() const override { return false; }
    BigInteger Attack(bool, bool, int) const override { return BigInteger(7); }
    BigInteger DashAttack(bool, bool, int) const override { return BigInteger(20); }
    BigInteger Hp() const override { return BigInteger(100); }
    // Reports a speed of 1 at once and never again, so the caller has a value right away and the
    // empty subscription has nothing to end.
    engine::Subscription FollowAttackSpeed(std::function<void(float)> changed) override {
        changed(1);
        return {};
    }
    void CountDeath() override { ++deaths; }
    int deaths = 0;
    Utils::SeamInstall<IHeroRules> install{HeroRules(), *this};
};

// Play rules that record what the units told them; installed while it lives.
struct FakeUnitRules final : IUnitRules {
    FakeStage stage;
    std::map<Data::StatType, std::int64_t> heroStats;
    BigInteger bibleHp{500};
    std::vector<BigInteger> redBar;
    std::vector<std::pair<Data::FieldType, int>> kills;
    BigInteger trainingDamage{0};
    // Declared after the data it exposes, so the rules are installed once those fields are ready
    // and removed before they are destroyed.
    Utils::SeamInstall<IUnitRules> install{UnitRules(), *this};

    const Data::IDbStage* StageRow() const override { return &stage; }
    // A stat the test did not set reads as 0. It uses find because operator[] would insert an
    // entry and cannot be called in a const method.
    std::int64_t HeroStat(Data::StatType type) const override {
        auto found = heroStats.find(type);
        return found == heroStats.end() ? 0 : found->second;
    }
    BigInteger BibleHp() const override { return bibleHp; }
    void SetRedProgress(const BigInteger& hp) override { redBar.push_back(hp); }
    void KillMonster(Data::FieldType field, int stage) override { kills.emplace_back(field, stage); }
    void ResetTrainingDamage() override { trainingDamage = BigInteger(0); }
    // Adds up until ResetTrainingDamage, unlike redBar and kills, which keep every call
    // separately.
    void AddTrainingDamage(const BigInteger& damage) override { trainingDamage += damage; }
};

// Field parts that answer plainly: every run is a Normal ladder stage, a clear restarts after 2 s.
struct FakeFieldParts final : Managers::Game::IRunRules, Managers::Game::IFieldUnits, Managers::Game::IFieldScreens {
    Data::StageType type = Data::StageType::Normal;
    // At 0 every positive stage lies above the highest one reached, which is what a ladder stage
    // of Normal type needs for a big wave. Raise it to the stage number to play a replay.
    int maxStage = 0;
    std::vector<int> toasts;
    std::vector<int> counts;
    std::function<engine::Routine(Data::FieldType)> spawning;
    engine::Vector3 heroAt;  // where the field's queries measure from

    // Echoes the stage number it is asked for, so the manager's own stage counter decides which
    // stage is played.
    Managers::Game::StageInfo Stage(Data::FieldType, int curStage) const override {
        return {curStage, type, false, "1", maxStage};
    }
    int OnStageClear(Data::FieldType, int) override { return 2; }
    bool OnStageFailed(Data::FieldType, Utils::GameOverType) override { return false; }
    void OnStageRefreshed() override {}
    void KillTimeLimit() override {}
    void MonsterCountChanged(int count) override { counts.push_back(count); }
    bool CanBuyNewbiePackage() const override { return false; }
    int DayDiff() const override { return 0; }
    void ClearDayDiff() override {}
    void VipDailyReward(std::function<void(std::vector<Data::DbReward>)>) override {}
    void SpawnPlayer(engine::Vector3) override {}
    void PlayerGameOver() override {}
    engine::Vector3 PlayerPosition() const override { return heroAt; }
    void SpawnBible(engine::Vector3) override {}
    void BibleUseDone() override {}
    void ClearSkills() override {}
    void ClearMonsters(engine::GameObject&) override {}
    // An empty std::function would throw when called, so without a test routine an empty Routine
    // is returned. If spawning holds a coroutine lambda with captures, this object must outlive
    // the routine, because the captures live in the stored function.
    engine::Routine Spawning(Data::FieldType field) override { return spawning ? spawning(field) : engine::Routine(); }
    void ChangeCurSkillPreset(Data::FieldType, bool) override {}
    void ShowBossBanner() override {}
    void WhenStageChanged() override {}
    void WhenGameOver() override {}
    void StopSkillTimers() override {}
    void ShowFailStory(int) override {}
    void OpenNewbieOffer() override {}
    void PlayStageMusic() override {}
    void ShowToast(int textId) override { toasts.push_back(textId); }
    void ShowRewardToast(int, const std::vector<Data::DbReward>&) override {}
    void SaveForVip() override {}
    // Each save fails at once, so code waiting for the answer takes its failure path without a
    // clock step.
    void SaveBackend(std::function<void(bool)> done) override { done(false); }
};

// A hero standing still that counts the hits it takes.
struct FakeHero final : IFightUnit {
    engine::Vector3 at;
    std::vector<BigInteger> hits;
    bool IsBoss() const override { return false; }
    engine::Vector3 Position() const override { return at; }
    // Hits are only recorded: the hero loses no health and stays valid, so it can be struck any
    // number of times.
    void Attacked(const BigInteger& attack, Define::AttackType) override { hits.push_back(attack); }
    bool IsValid() const override { return true; }
    bool IsPlayerSide() const override { return true; }
};

}  // namespace Fight::Testing
