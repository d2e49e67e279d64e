#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "data/ControllerField.h"
#include "data/Enums.h"
#include "engine/Event.h"
#include "rules/StatRules.h"

namespace Data {
class DbUserAbility;
}

namespace Controller {

// The ability presets: which one is in use, the reroll cost that grows with every locked slot,
// the rune levels of the preset in use, rerolls and preset switches.
class AbilityController : public IAbilityPresets {
public:
    // The process-wide instance, created on first use.
    static AbilityController& I();
    // Drops the instance, so that the next I() reads the preset from the rows of a new login.
    static void Release();

    // The runes a slot can carry; each has a level in runeLevel.
    static constexpr std::array kRunes{Data::StatType::PotentialAttackBonus, Data::StatType::PotentialHpBonus,
                                       Data::StatType::AbilityGoldEarn, Data::StatType::AbilityExpEarn,
                                       Data::StatType::SkillAttackBonus};

    // Reads the preset in use from the rows, which must be loaded.
    AbilityController();

    // Rerolls the unlocked slots of the preset in use; true when an automatic series may go on
    // (automatic, and no slot rolled above Heroic). Otherwise the player's state is saved.
    bool ChangeAbilityAndCheckContinue(bool isAuto);
    // Throws std::out_of_range for a preset that does not exist.
    void ChangePreset(std::int32_t to);
    // An unlocked slot of the preset in use holds a Legendary or Mythic option.
    bool HaveUnlockedHigh() const;
    bool IsAllLocked() const;
    void SetLockCost();
    // Counts the runes of the preset in use; with apply, every rune stat is re-applied.
    void SetRuneLevel(bool apply);

    std::int32_t CurrentPreset() const override { return preset.Value(); }
    std::int32_t RuneLevel(Data::StatType rune) const override;

    Data::ControllerField<std::int32_t> preset{0};
    Data::ControllerField<std::int64_t> changeCost{0};
    std::map<Data::StatType, Data::ControllerField<std::int32_t>> runeLevel;

private:
    // The five slots of a preset, in slot order.
    static std::vector<Data::DbUserAbility*> Slots(std::int32_t preset);
    std::vector<Data::DbUserAbility*> CurrentSlots() const { return Slots(preset.Value()); }

    std::vector<engine::Subscription> lockWatches_;
    static inline std::unique_ptr<AbilityController> instance_;
};

}  // namespace Controller
