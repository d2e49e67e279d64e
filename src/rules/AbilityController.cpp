/*
 * Keeps track of the ability preset in use and the values derived from it. The slots live in the
 * DbUserAbility rows and are looked up afresh through the current preset, so preset must be set
 * before SetLockCost or SetRuneLevel runs. Lock changes update the cost through subscriptions,
 * while rerolls and preset switches recount the rune levels explicitly and re-apply stats.
 */
#include "rules/AbilityController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/SaveTrigger.h"
#include "data/DbAbilityRune.h"
#include "data/DbCost.h"
#include "rules/DesignRow.h"
#include "userdata/DbUserAbility.h"
#include "userdata/QuestRules.h"
#include "userdata/StatRules.h"

namespace Controller {

using Data::DbUserAbility;
using Data::GradeType;
using Data::StatType;

namespace {

void ApplyStat(StatType type) { Data::StatRules().Call(&Data::IStatRules::Apply, type); }

// Relies on the order of the GradeType values; Heroic itself does not count.
bool IsHigh(GradeType grade) { return grade > GradeType::Heroic; }

}  // namespace

AbilityController& AbilityController::I() {
    if (!instance_) instance_ = std::make_unique<AbilityController>();
    return *instance_;
}

void AbilityController::Release() { instance_.reset(); }

AbilityController::AbilityController() {
    // This fixes the set of runes: SetRuneLevel fills only entries created here, and RuneLevel
    // returns 0 for others.
    for (StatType rune : kRunes) runeLevel.try_emplace(rune, 0);
    DbUserAbility::ForEach([this](DbUserAbility& row) {
        lockWatches_.push_back(row.IsLocked.ValueChanged.Subscribe([this](auto&, auto&) { SetLockCost(); }));
    });
    // The first slot of a preset speaks for all of it. If several are marked in use the last one
    // wins; if none is, preset stays 0.
    for (std::int32_t p = 0; p < DbUserAbility::kPresets; ++p) {
        const DbUserAbility* first = DbUserAbility::Get(p * DbUserAbility::kSlotsPerPreset);
        if (first && first->IsUsing.Value()) preset.SetValue(p);
    }
    SetLockCost();
    SetRuneLevel(false);
}

std::vector<DbUserAbility*> AbilityController::Slots(std::int32_t preset) {
    std::vector<DbUserAbility*> slots;
    const std::int32_t first = preset * DbUserAbility::kSlotsPerPreset;
    for (std::int32_t id = first; id < first + DbUserAbility::kSlotsPerPreset; ++id) {
        if (DbUserAbility* slot = DbUserAbility::Get(id)) slots.push_back(slot);
    }
    return slots;
}

bool AbilityController::ChangeAbilityAndCheckContinue(bool isAuto) {
    bool high = false;
    for (DbUserAbility* slot : CurrentSlots()) {
        // Change() stands to the left of the || so that each unlocked slot is rolled even after a
        // high one has turned up.
        if (!slot->IsLocked.Value()) high = IsHigh(slot->Change()) || high;
    }
    SetRuneLevel(true);
    Data::QuestRules().Call(&Data::IQuestRules::DoQuests, Data::QuestType::ChangeAbility, 1);
    const bool goOn = isAuto && !high;
    if (!goOn) SaveTrigger().Call(&ISaveTrigger::ForceSave, FORCESAVE::CHANGE_ABILITY);
    return goOn;
}

void AbilityController::ChangePreset(std::int32_t to) {
    if (to < 0 || to >= DbUserAbility::kPresets) {
        throw std::out_of_range("Ability preset " + std::to_string(to) + " does not exist");
    }
    // Stats of both presets are collected, then applied only after the flags and preset have
    // switched, so stats that only the old preset had are re-applied too.
    std::vector<StatType> changed;
    for (DbUserAbility* slot : CurrentSlots()) {
        changed.push_back(slot->Option.Value());
        slot->IsUsing.SetValue(false);
    }
    preset.SetValue(to);
    for (DbUserAbility* slot : CurrentSlots()) {
        changed.push_back(slot->Option.Value());
        slot->IsUsing.SetValue(true);
    }
    for (StatType type : changed) ApplyStat(type);
    SetLockCost();
    SetRuneLevel(true);
}

bool AbilityController::HaveUnlockedHigh() const {
    const auto slots = CurrentSlots();
    return std::any_of(slots.begin(), slots.end(),
                       [](const DbUserAbility* slot) { return !slot->IsLocked.Value() && IsHigh(slot->OptionGrade); });
}

bool AbilityController::IsAllLocked() const {
    // A preset without rows counts as all locked, as all_of is true for an empty range.
    const auto slots = CurrentSlots();
    return std::all_of(slots.begin(), slots.end(), [](const DbUserAbility* slot) { return slot->IsLocked.Value(); });
}

void AbilityController::SetLockCost() {
    const auto slots = CurrentSlots();
    const auto locked =
        std::count_if(slots.begin(), slots.end(), [](const DbUserAbility* slot) { return slot->IsLocked.Value(); });
    const std::int64_t base = DesignRow<Data::DbCost>(Data::CostType::AbilityRollDia).Cost;
    // Each locked slot adds the base once more: a base of 100 with two locked slots gives 300.
    changeCost.SetValue(base * (1 + locked));
}

void AbilityController::SetRuneLevel(bool apply) {
    std::map<StatType, std::int32_t> counts;
    for (const DbUserAbility* slot : CurrentSlots()) {
        if (slot->Rune != StatType::None) ++counts[slot->Rune];
    }
    // Runes no longer carried must drop to 0. Levels are written before stats are applied, so a
    // stat rule that asks RuneLevel gets the new counts.
    for (auto& [rune, level] : runeLevel) {
        const auto found = counts.find(rune);
        level.SetValue(found == counts.end() ? 0 : found->second);
    }
    if (apply) Data::DbAbilityRune::ForEach([](const Data::DbAbilityRune& row) { ApplyStat(row.Id); });
}

std::int32_t AbilityController::RuneLevel(StatType rune) const {
    const auto found = runeLevel.find(rune);
    return found == runeLevel.end() ? 0 : found->second.Value();
}

}  // namespace Controller
