/*
 * Grants skill and pet copies and answers questions about owning and awakening them, mostly
 * through the shared OwnedItems templates. Skill copies take a second step: Init subscribes to
 * every skill row's Count, and the first change on a skill not yet owned marks it owned and grows
 * it. Add and AddRandom therefore rely on Init having run. Pets have no such watch here.
 */
#include "rules/SkillController.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/EnumNames.h"
#include "data/DbPet.h"
#include "data/DbSkill.h"
#include "data/DbSummonProbabilities.h"
#include "rules/DesignRow.h"
#include "rules/LevelController.h"
#include "rules/OwnedItems.h"
#include "rules/WalletParts.h"
#include "userdata/DbUserPet.h"
#include "userdata/DbUserSkill.h"

namespace Controller {

using Data::DbUserPet;
using Data::DbUserSkill;

void SkillController::Init() {
    haveAll = HaveAll();
    // Init may run again after the tables are rebuilt; the earlier watches are dropped first so
    // that they do not pile up.
    watches_.clear();
    DbUserSkill::ForEach([this](DbUserSkill& row) {
        watches_.push_back(row.Count.ValueChanged.Subscribe([this, &row](Data::DbFieldBase&, const Data::DbEventArgs&) {
            // Only the first change on an unowned row gets past this test. Have is set before
            // GrowthIt, so a Count change made during growth would stop here.
            if (row.Have.Value()) return;
            row.Have.SetValue(true);
            row.GrowthIt();
            if (!haveAll && HaveAll()) haveAll = true;
        }));
    });
}

bool SkillController::HaveAll() const { return OwnedItems::HaveAll<DbUserSkill, Data::DbSkill>(); }

void SkillController::Add(std::int32_t id, std::int32_t count) { OwnedItems::Add<DbUserSkill>(id, count); }

// Draws first and grants afterwards, so a missing grade throws before any copy is added. Drawing
// skills 7, 3, 7 returns those three in that order, while the tally becomes (7, 2), (3, 1) and
// leads to two Add calls.
std::vector<const Data::DbSkill*> SkillController::AddRandom(std::int32_t count) {
    const auto& odds =
        DesignRow<Data::DbSummonSkillProbability>(LevelController::I().GetSummonLevelForMeta(Data::SummonType::Skill));
    std::vector<const Data::DbSkill*> drawn;
    // Skills in the order they were first drawn, with their copies.
    std::vector<std::pair<std::int32_t, std::int32_t>> tally;
    for (std::int32_t i = 0; i < count; ++i) {
        const Data::GradeType grade = OwnedItems::DrawGrade(odds);
        const auto skills = Data::DbSkill::GradeToSkills.find(grade);
        if (skills == Data::DbSkill::GradeToSkills.end() || skills->second.empty()) {
            throw std::logic_error("no skill of grade " + Utils::EnumToString(grade) + " to draw");
        }
        const auto& pool = skills->second;
        // Relies on Range leaving out its upper bound, and on the check above for a pool that is
        // not empty.
        const Data::DbSkill* skill =
            pool[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(pool.size())))];
        drawn.push_back(skill);
        const auto held =
            std::find_if(tally.begin(), tally.end(), [skill](const auto& t) { return t.first == skill->Id; });
        if (held == tally.end()) {
            tally.emplace_back(skill->Id, 1);
        } else {
            ++held->second;
        }
    }
    for (const auto& [id, copies] : tally) Add(id, copies);
    WalletParts::Quests().DoQuests(Data::QuestType::SkillSummon, count);
    return drawn;
}

std::int32_t SkillController::GetTotalAwakeningCount() const { return DbUserSkill::TotalAwakening(); }

bool SkillController::IsCollectionDone(const Data::DbWisdomCollection& collection) const {
    return OwnedItems::IsCollectionDone<DbUserSkill>(collection);
}

bool SkillController::ASkillAwakened() const { return OwnedItems::AnyAwakened<DbUserSkill>(); }

void PetController::Add(std::int32_t id, std::int32_t count) { OwnedItems::Add<DbUserPet>(id, count); }

std::int32_t PetController::GetTotalAwakeningCount() const { return DbUserPet::TotalAwakening(); }

bool PetController::IsCollectionDone(const Data::DbWisdomCollection& collection) const {
    return OwnedItems::IsCollectionDone<DbUserPet>(collection);
}

}  // namespace Controller
