#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/EnumNames.h"
#include "core/Singleton.h"
#include "data/DbStageReward.h"
#include "data/DbSummonNumberProbability.h"
#include "data/DbSummonProbabilities.h"
#include "data/ICollectionChecker.h"
#include "rules/DesignRow.h"
#include "rules/LevelController.h"
#include "rules/OwnedItems.h"
#include "rules/WalletParts.h"

namespace Controller {

// How the weapon and accessory rules differ: their summon, quests, drop columns and reward line.
struct GearRules {
    Data::SummonType summon;
    Data::QuestType summonQuest;
    Data::CurrencyType currency;
    std::int32_t Data::DbStageReward::*dropChance;
    std::vector<std::int32_t> Data::DbStageReward::*drops;
};

// The weapon and accessory copies: grants, the summon draw (grade, then step within the grade),
// kill drops, the five-into-one merge, ownership and awakening answers. Self gives kRules; Row
// is the owned-item table and Design its design table.
template <class Self, class Row, class Design>
class GearController : public Utils::Singleton<Self>, public Data::ICollectionChecker {
public:
    static constexpr std::size_t kFullGrades = 35;
    static constexpr std::int32_t kStepsPerGrade = 5;

    // Every item owned; set by Init and when the last missing item arrives.
    bool haveAll = false;

    void Init() { haveAll = HaveAll(); }
    bool HaveAll() const { return OwnedItems::HaveAll<Row, Design>(); }
    void CheckHaveAll() {
        if (!haveAll && HaveAll()) haveAll = true;
    }

    void Add(std::int32_t id, std::int32_t count) { OwnedItems::Add<Row>(id, count); }

    // Draws count items; the list is in draw order, and each drawn item gets its copies in one write.
    std::vector<Data::FullGradeType> AddRandom(std::int32_t count) {
        const auto& odds =
            DesignRow<Data::DbSummonGradeProbability>(LevelController::I().GetSummonLevelForMeta(Self::kRules.summon));
        std::vector<Data::FullGradeType> drawn;
        drawn.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
        std::array<std::int32_t, kFullGrades> tally{};
        for (std::int32_t i = 0; i < count; ++i) {
            const Data::GradeType grade = OwnedItems::DrawGrade(odds);
            const auto& steps = DesignRow<Data::DbSummonNumberProbability>(grade).Probability;
            const auto step = OwnedItems::DrawIndex(
                steps, [](std::int32_t weight) { return weight; }, "step");
            const auto full = static_cast<std::size_t>(static_cast<std::int32_t>(grade) * kStepsPerGrade) + step;
            drawn.push_back(static_cast<Data::FullGradeType>(full));
            ++tally.at(full);
        }
        for (std::size_t full = 0; full < kFullGrades; ++full) {
            if (tally[full] == 0) continue;
            const auto fullGrade = static_cast<Data::FullGradeType>(full);
            Row* row = Row::Get([fullGrade](const Row& r) { return r.Meta && r.Meta->FullGrade == fullGrade; });
            if (!row)
                throw MissingDesignRowException(Design::Binding().Schema().className + " has no item of " +
                                                Utils::EnumToString(fullGrade));
            row->Count.SetValue(row->Count.Value() + tally[full]);
        }
        WalletParts::Quests().DoQuests(Self::kRules.summonQuest, count);
        return drawn;
    }

    // One kill's drop on the current ladder stage: 1 when an item dropped, else 0.
    std::int64_t GetMonsterKillReward() {
        const auto& stage = DesignRow<Data::DbStageReward>(LevelController::Data().Stage.Value());
        const std::vector<std::int32_t>& drops = stage.*Self::kRules.drops;
        if (drops.empty()) return 0;
        engine::Random& random = engine::Random::Shared();
        const int drawn = random.Range(0, 100);
        const std::int64_t chance =
            std::int64_t{stage.*Self::kRules.dropChance} * WalletParts::Stats().GetStat(Data::StatType::StageItemRate);
        if (!(static_cast<float>(chance) * 0.01f > static_cast<float>(drawn))) return 0;
        const std::int32_t id = drops[static_cast<std::size_t>(random.Range(0, static_cast<int>(drops.size())))];
        Add(id, 1);
        WalletParts::Rewards().Log(Self::kRules.currency, platform::BigInteger(1), id);
        return 1;
    }

    bool AnyThingToMerge() const {
        return Row::HaveAny([](const Row& row) { return row.CanMerge(1); });
    }

    // One pass in table order; merged copies land on later rows, so they carry on upward.
    void MergeAll() {
        Row::ForEach([](Row& row) {
            if (row.CanMerge(1)) row.MergeIt(row.Count.Value() / kStepsPerGrade);
        });
    }

    std::int32_t GetTotalAwakeningCount() const { return Row::TotalAwakening(); }

    bool IsCollectionDone(const Data::DbWisdomCollection& collection) const override {
        return OwnedItems::IsCollectionDone<Row>(collection);
    }
};

}  // namespace Controller
