/*
 * Draws relics at random by grade and keeps the chances in step with the relics that can still
 * gain levels. Init fills one id pool per grade from the user's rows and derives biased_ from the
 * pools and the probability table. Level changes then reach ReCalculateSummonInfo through
 * subscriptions, which takes out a relic at the top level and moves its grade's chance once the
 * pool is empty. AddRandom draws from both arrays, so they must change together.
 */
#include "rules/RelicController.h"

#include <algorithm>
#include <map>

#include "data/DbRelicLevel.h"
#include "data/DbSummonRelicProbability.h"
#include "engine/Log.h"
#include "platform/bigint/BigInteger.h"
#include "userdata/DbUserRelic.h"
#include "userdata/QuestRules.h"

namespace Controller {

using Data::DbRelic;
using Data::DbUserRelic;
using Data::GradeType;

namespace {

std::int32_t TableChance(GradeType grade) {
    const Data::DbSummonRelicProbability* row = Data::DbSummonRelicProbability::Get(grade);
    return row ? row->Probability : 0;
}

// An unknown id reads as Normal, so the code that fills the pools checks separately that the relic
// exists.
GradeType GradeOf(std::int32_t relicId) {
    const DbRelic* relic = DbRelic::Get(relicId);
    return relic ? relic->Grade : GradeType::Normal;
}

}  // namespace

// The highest level of the level table; the table may also carry a row for level 0, so its row
// count is not the top.
std::int32_t RelicController::TopLevel() {
    std::int32_t top = 0;
    Data::DbRelicLevel::ForEach([&top](const Data::DbRelicLevel& row) { top = std::max(top, row.Id); });
    return top;
}

void RelicController::Init() {
    // Starting from empty pools lets Init run again without listing a relic twice.
    biased_.fill(0);
    for (auto& pool : pools_) pool.clear();
    levelWatches_.clear();
    DbUserRelic::ForEach([this](DbUserRelic& row) {
        levelWatches_.push_back(row.Level.ValueChanged.Subscribe(
            [this](Data::DbFieldBase& field, const Data::DbEventArgs&) { ReCalculateSummonInfo(field.Id()); }));
    });
    InitiateSummonInfo();
}

void RelicController::InitiateSummonInfo() {
    const std::int32_t top = TopLevel();
    DbUserRelic::ForEach([this, top](const DbUserRelic& row) {
        if (row.Level.Value() < top && DbRelic::Get(row.Id())) pools_[Index(GradeOf(row.Id()))].push_back(row.Id());
    });
    // The fallback must refill the pools first: SetLowestGrade leaves least_ unchanged when it
    // finds them all empty, and the chances are then assigned using least_.
    if (!HaveAny()) WhenAllIsMaxLevel();
    SetLowestGrade();
    CalculateSummonPrForAll();
}

bool RelicController::HaveAny() const {
    return std::any_of(pools_.begin(), pools_.end(), [](const auto& pool) { return !pool.empty(); });
}

void RelicController::WhenAllIsMaxLevel() {
    least_ = GradeType::Normal;
    for (auto& pool : pools_) pool.clear();
    DbUserRelic::ForEach([this](const DbUserRelic& row) {
        if (DbRelic::Get(row.Id())) pools_[Index(GradeOf(row.Id()))].push_back(row.Id());
    });
    levelWatches_.clear();
}

void RelicController::SetLowestGrade() {
    // The first grade with relics wins, so kSummonGrades has to run from the lowest grade upwards.
    for (GradeType grade : kSummonGrades) {
        if (!pools_[Index(grade)].empty()) {
            least_ = grade;
            return;
        }
    }
}

void RelicController::CalculateSummonPrForAll() {
    biased_.fill(0);
    for (GradeType grade : kSummonGrades) {
        // If three grades had chances 700, 200 and 100 and the second were empty, with the first
        // as least_, the result would be 900, 0 and 100. The total stays the same.
        const GradeType to = pools_[Index(grade)].empty() ? least_ : grade;
        biased_[Index(to)] += TableChance(grade);
    }
}

void RelicController::ReCalculateSummonInfo(std::int32_t relicId) {
    const DbUserRelic* row = DbUserRelic::Get(relicId);
    // Runs on each level change, but a relic below the top level still belongs in its pool.
    if (!row || row->Level.Value() < TopLevel()) return;

    const GradeType emptied = GradeOf(relicId);
    auto& pool = pools_[Index(emptied)];
    const auto found = std::find(pool.begin(), pool.end(), relicId);
    // An id no longer in the pool was handled earlier; going on would move its grade's chance
    // again.
    if (found == pool.end()) return;
    pool.erase(found);
    if (!pool.empty()) return;

    if (!HaveAny()) {
        WhenAllIsMaxLevel();
        CalculateSummonPrForAll();
        return;
    }
    // When the lowest grade itself ran dry, least_ has to move first. Otherwise the chance would
    // be added to the emptied grade and then wiped by the zero below.
    if (emptied == least_) SetLowestGrade();
    biased_[Index(least_)] += biased_[Index(emptied)];
    biased_[Index(emptied)] = 0;
}

const std::vector<std::int32_t>* RelicController::PoolFor(GradeType drawn) const {
    if (!pools_[Index(drawn)].empty()) return &pools_[Index(drawn)];
    for (const auto& pool : pools_) {
        if (!pool.empty()) return &pool;
    }
    return nullptr;
}

std::vector<const DbRelic*> RelicController::AddRandom(std::int32_t count) {
    std::vector<const DbRelic*> drawn;
    // Drawing ids 5, 9, 5 gives {5: 2, 9: 1}, so each relic's Count is written once, after the
    // draws.
    std::map<std::int32_t, std::int32_t> tally;
    for (std::int32_t i = 0; i < count; ++i) {
        const auto grade = DrawGrade(biased_);
        const std::vector<std::int32_t>* pool = grade ? PoolFor(*grade) : nullptr;
        if (!pool) {
            engine::Log::Error("Relic summon: no relic to give");
            // Leaves the loop but not the method: relics drawn so far are still added, and the
            // quest event carries their number rather than the requested count.
            break;
        }
        const std::int32_t id = PickOne(*pool);
        drawn.push_back(DbRelic::Get(id));
        ++tally[id];
    }
    for (const auto& [id, copies] : tally) {
        DbUserRelic& row = *DbUserRelic::Get(id);
        row.Count.SetValue(row.Count.Value() + copies);
    }
    Data::QuestRules().Call(&Data::IQuestRules::DoQuests, Data::QuestType::RelicSummon,
                            static_cast<std::int32_t>(drawn.size()));
    return drawn;
}

std::int32_t RelicController::GetPr(std::int32_t idx) const {
    return idx >= 0 && idx < static_cast<std::int32_t>(kGrades) ? biased_[static_cast<std::size_t>(idx)] : 0;
}

std::int32_t RelicController::GetTotalLevelCount() { return DbUserRelic::TotalLevel(); }

}  // namespace Controller
