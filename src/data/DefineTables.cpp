// The Define helpers that need the design tables' errors and reward types.
#include "core/Define.h"
#include "data/DbReward.h"
#include "data/Enums.h"
#include "data/NotDefinedExceptions.h"

using Data::CurrencyType;

// The ids follow the order of the cases and not the currency's own number, so they are written out
// and can't be computed: SkillPreset5 is 25 and gives 514, while Bookshelf2 is 41 and gives 515. A
// currency without a case, such as Gold or Bookshelf1, throws, so a caller must pass one of the
// eight listed here.
int Define::GetShopId(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::SkillPreset3: return 512;
        case CurrencyType::SkillPreset4: return 513;
        case CurrencyType::SkillPreset5: return 514;
        case CurrencyType::Bookshelf2: return 515;
        case CurrencyType::Bookshelf3: return 516;
        case CurrencyType::AbilityPreset3: return 517;
        case CurrencyType::AbilityPreset4: return 518;
        case CurrencyType::AbilityPreset5: return 519;
        // None lands here too, as does a number cast to the type that matches no member, so no id
        // is ever returned for a currency without a case.
        default: throw Exceptions::NotDefinedCurrencyException(currency);
    }
}

// The numbers of the two enumerations don't line up, so each pair is spelled out: Weapon is 0 and
// its stone 2, Accessory 1 and 4, Skill 2 and 5, Pet 3 and 9. A new equipment kind needs its own
// case, or it throws.
CurrencyType Define::EquipmentToGrowthStone(Data::EquipmentType equipment) {
    switch (equipment) {
        case Data::EquipmentType::Weapon: return CurrencyType::WeaponGrowthStone;
        case Data::EquipmentType::Accessory: return CurrencyType::AccessoryGrowthStone;
        case Data::EquipmentType::Skill: return CurrencyType::SkillGrowthStone;
        case Data::EquipmentType::Pet: return CurrencyType::PetGrowthStone;
        // The four members of EquipmentType are handled above, so this is reached by a value
        // outside the enumeration, such as a bad number cast to it.
        default: throw Exceptions::NotDefinedEquipmentException(equipment);
    }
}

// Gives one big reward for each small one, in the same order. Lines with the same currency are not
// added together, so two Gold rewards stay two entries, and an empty list gives an empty list. The
// input is left as it was.
std::vector<Data::DbRewardBig> Define::SmallToBigReward(const std::vector<Data::DbReward>& rewards) {
    std::vector<Data::DbRewardBig> result;
    result.reserve(rewards.size());
    for (const Data::DbReward& reward : rewards) {
        // Just the amount changes form, to a BigInteger; the currency and the id are passed on as
        // they are.
        result.emplace_back(reward.currencyType, platform::BigInteger(reward.count), reward.id);
    }
    return result;
}
