/*
 * Maintains the user's necklace rows: copies come in singly or by summon, are used up by growth
 * and merge in bulk, and the rows are totalled into stats. The operations that change rows end in
 * CheckCanUpgrade, which works out both flags again from all rows. Init ties the same check to the
 * awakening stone balance, since that can change what is possible without a row changing. The two
 * total functions only read, joining each user row to design rows found by its growth or id.
 */
#include "rules/NecklaceController.h"

#include <array>
#include <map>

#include "data/DbNecklaceAwakening.h"
#include "data/DbNecklaceEquipStat.h"
#include "data/DbNecklaceOwnStat.h"
#include "data/DbSummonProbabilities.h"
#include "engine/Log.h"
#include "rules/CurrencyController.h"
#include "rules/DesignRow.h"
#include "rules/GradeDraw.h"
#include "rules/LevelController.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserNecklace.h"
#include "userdata/LiveRow.h"
#include "userdata/QuestRules.h"

namespace Controller {

using Data::DbNecklace;
using Data::DbUserNecklace;
using Data::StatType;

namespace {

// An index outside the list yields 0 instead of failing: with three stats, index 2 reads the last
// one, while 3 and -1 add nothing.
std::int32_t GrowthStat(const std::vector<std::int32_t>& stats, std::int32_t index) {
    return index >= 0 && index < static_cast<std::int32_t>(stats.size()) ? stats[static_cast<std::size_t>(index)] : 0;
}

}  // namespace

void NecklaceController::Init() {
    // The callback captures this, so the subscription is stored in the controller it refers to.
    stoneWatch_ = CurrencyController::I()
                      .GetStoneModel(Data::CurrencyType::AwakeningStone)
                      .ValueChanged.Subscribe([this](auto&, auto&) { CheckCanUpgrade(); });
}

bool NecklaceController::CheckCanUpgrade() {
    bool growth = false;
    bool upgrade = false;
    DbUserNecklace::ForEach([&](const DbUserNecklace& row) {
        growth = growth || row.CanGrowthOrMerge();
        // A row that can grow or merge also counts as upgradable, so growth implies upgrade.
        // CanUpgrade is asked only while neither flag is set, and with no rows both stay false.
        upgrade = upgrade || growth || row.CanUpgrade();
    });
    CanUpgrade.SetValue(upgrade);
    CanGrowthOrMerge.SetValue(growth);
    return upgrade;
}

void NecklaceController::Add(std::int32_t id, std::int32_t count) {
    DbUserNecklace* row = DbUserNecklace::Get(id);
    if (!row) {
        // An unknown id is logged rather than thrown, and the flags are left as they were.
        engine::Log::Error("Necklace ", id, " does not exist; ", count, " copies not added");
        return;
    }
    row->Count.SetValue(row->Count.Value() + count);
    CheckCanUpgrade();
}

std::vector<const DbNecklace*> NecklaceController::AddRandom(std::int32_t count) {
    const std::int32_t level = LevelController::I().GetSummonLevelForMeta(Data::SummonType::Necklace);
    const auto& odds = DesignRow<Data::DbSummonNecklaceProbability>(level);
    // The odds are gathered once before the loop, so all draws of one summon use the same summon
    // level.
    std::array<std::int32_t, kSummonGrades.size()> chances{};
    for (std::size_t grade = 0; grade < chances.size(); ++grade) chances[grade] = odds.GetPr(kSummonGrades[grade]);

    std::vector<const DbNecklace*> drawn;
    std::map<std::int32_t, std::int32_t> tally;
    for (std::int32_t i = 0; i < count; ++i) {
        const auto grade = DrawGrade(chances);
        // A draw without a grade is turned into end(), so the next test covers a missing grade, an
        // unlisted grade and an empty pool alike.
        const auto pool = grade ? DbNecklace::GradeToNecklaces.find(*grade) : DbNecklace::GradeToNecklaces.end();
        if (pool == DbNecklace::GradeToNecklaces.end() || pool->second.empty()) {
            engine::Log::Error("Necklace summon: no necklace of the drawn grade at summon level ", level);
            // Ends the summon early, but the necklaces drawn so far are still granted and
            // returned.
            break;
        }
        const DbNecklace* necklace = PickOne(pool->second);
        drawn.push_back(necklace);
        // Drawing ids 3, 5, 3 returns three entries but writes two rows: 3 gains two copies and 5
        // gains one.
        ++tally[necklace->Id];
    }
    for (const auto& [id, copies] : tally) {
        DbUserNecklace& row = *DbUserNecklace::Get(id);
        row.Count.SetValue(row.Count.Value() + copies);
    }
    // Counts the necklaces really drawn, which is fewer than count if the loop broke off.
    Data::QuestRules().Call(&Data::IQuestRules::DoQuests, Data::QuestType::NecklaceSummon,
                            static_cast<std::int32_t>(drawn.size()));
    CheckCanUpgrade();
    return drawn;
}

void NecklaceController::GrowthAll() {
    DbUserNecklace::ForEach([](DbUserNecklace& row) {
        if (!row.CanGrowthOrMerge()) return;
        // The row is known to be able to grow or merge, so a next step other than growth is taken
        // as a merge.
        if (row.GetNextUpgrade() == DbUserNecklace::kGrowth) {
            row.GrowthIt(true);
        } else {
            row.MergeIt(true);
        }
    });
    CheckCanUpgrade();
}

NecklaceController::StatTotals NecklaceController::GetAllOwnStat() {
    StatTotals totals{{StatType::NecklaceHpBonus, 0}};
    DbUserNecklace::ForEach([&totals](const DbUserNecklace& row) {
        if (!row.Have.Value()) return;
        // Growth selects the design row and OwnIdx the necklace's entry within it.
        const auto& own = DesignRow<Data::DbNecklaceOwnStat>(row.Growth.Value());
        totals[StatType::NecklaceHpBonus] += GrowthStat(own.Stats, row.Meta->OwnIdx);
        const auto& awakening = DesignRow<Data::DbNecklaceAwakening>(row.Id());
        // Awakening levels count from 1 and add up: at awakening 3, levels 1, 2 and 3 each give
        // their stat, and levels with the same option are summed. At 0 nothing is added.
        for (std::int32_t level = 1; level <= row.Awakening.Value(); ++level) {
            totals[awakening.GetOption(level)] += awakening.GetStat(level);
        }
    });
    if (totals[StatType::NecklaceHpBonus] == 0) return {};
    return totals;
}

NecklaceController::StatTotals NecklaceController::GetAllEquipStat() {
    StatTotals totals;
    // An empty slot holds -1, which no necklace has.
    Data::LiveRow<Data::DbUserEquip>("DbUserEquip").Necklaces.ForEach([&totals](std::int32_t id) {
        const DbUserNecklace* row = DbUserNecklace::Get(id);
        if (!row) return;
        const auto& equip = DesignRow<Data::DbNecklaceEquipStat>(row->Growth.Value());
        // Added rather than assigned, because necklaces in different slots may share an EquipStat.
        totals[row->Meta->EquipStat] += GrowthStat(equip.Stats, row->Meta->EquipIdx);
    });
    return totals;
}

}  // namespace Controller
