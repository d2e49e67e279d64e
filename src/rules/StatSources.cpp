/*
 * Adds up what each source, such as gear, pets, titles or relics, gives to the player's stats.
 * Each function walks live user rows, finds the matching design rows and returns a 64-bit sum;
 * nothing is cached, so a call reflects the data of that moment. One group returns fixed attack or
 * HP amounts, the other takes a StatType and is combined by SumOfGeneral. The ability functions
 * also need the presets installed in StatRules.
 */
#include "rules/StatSources.h"

#include <algorithm>
#include <memory>

#include "data/DbAbilityOption.h"
#include "data/DbAbilityRune.h"
#include "data/DbAccessory.h"
#include "data/DbAdBuff.h"
#include "data/DbCostume.h"
#include "data/DbItemAwakenings.h"
#include "data/DbNecklace.h"
#include "data/DbNecklaceAwakening.h"
#include "data/DbNecklaceEquipStat.h"
#include "data/DbNecklaceOwnStat.h"
#include "data/DbPet.h"
#include "data/DbPetAwakening.h"
#include "data/DbPromotion.h"
#include "data/DbRelic.h"
#include "data/DbRelicLevel.h"
#include "data/DbSkill.h"
#include "data/DbTitle.h"
#include "data/DbWeapon.h"
#include "data/DbWisdomLevel.h"
#include "rules/DesignRow.h"
#include "rules/StatRules.h"
#include "userdata/DbUserAbility.h"
#include "userdata/DbUserAccessory.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserNecklace.h"
#include "userdata/DbUserPet.h"
#include "userdata/DbUserRelic.h"
#include "userdata/DbUserSkill.h"
#include "userdata/DbUserTitle.h"
#include "userdata/DbUserWeapon.h"
#include "userdata/DbUserWisdom.h"
#include "userdata/LiveRow.h"

namespace Controller::StatSources {
namespace {

using namespace Data;

const DbUserEquip& Equip() { return LiveRow<DbUserEquip>("DbUserEquip"); }

bool IsInList(const DbFieldList<std::int32_t>& list, std::int32_t id) {
    return list.Have([id](std::int32_t slot) { return slot == id; });
}

// A bonus that grows by a step per growth level above the first.
std::int64_t Grown(std::int32_t base, std::int32_t step, std::int32_t growth) {
    // Growth 1 gives the plain base: with base 100 and step 10, growth 1 gives 100 and growth 5
    // gives 100 + 10 * 4 = 140. Widening each operand first keeps the product from overflowing 32
    // bits.
    return std::int64_t{base} + std::int64_t{step} * (std::int64_t{growth} - 1);
}

// The options of awakenings 1 to the row's count that name the stat.
template <class Awakening>
std::int64_t AwakenedSum(const Awakening& row, std::int32_t awakening, StatType type) {
    // Awakenings add up: at awakening 3, entries 1, 2 and 3 are all checked, and those naming the
    // stat contribute. The level itself is the index, so entry 0 is not read.
    std::int64_t sum = 0;
    for (std::int32_t level = 1; level <= awakening; ++level) {
        if (DesignEntry(row, row.Options, "Options", level) == type) sum += DesignEntry(row, row.Stats, "Stats", level);
    }
    return sum;
}

// Every row of an item table with awakenings, owned or not.
template <class UserRow, class Design, class Awakening>
std::int64_t SumOfItemAwakening(StatType type) {
    std::int64_t sum = 0;
    UserRow::ForEach([&](const UserRow& row) {
        const std::int32_t awakening = row.Awakening.Value();
        // Rows without an awakening leave before any design row is looked up.
        if (awakening <= 0) return;
        // Two lookups: the item's design row names the awakening row that holds its options.
        const auto& awakenings = DesignRow<Awakening>(DesignRow<Design>(row.Id()).Awakening);
        sum += AwakenedSum(awakenings, awakening, type);
    });
    return sum;
}

// Walks the pet table and tests each pet against the equipped slots, not the other way round. Slot
// values that match no pet are thus passed over, and a pet listed in two slots would count once.
template <class Action>
void ForEachEquippedPet(Action action) {
    const DbFieldList<std::int32_t>& pets = Equip().Pets;
    DbUserPet::ForEach([&](const DbUserPet& row) {
        if (IsInList(pets, row.Id())) action(row, DesignRow<DbPet>(row.Id()));
    });
}

// Ranks are cumulative: rank 3 adds the rows 1, 2 and 3, and rank 0 gives 0. The callable picks
// the column, attack or HP.
template <class Promotion>
std::int64_t SumOfPromotions(Promotion value) {
    std::int64_t sum = 0;
    const std::int32_t rank = LiveRow<DbUserLevel>("DbUserLevel").Promotion.Value();
    for (std::int32_t id = 1; id <= rank; ++id) sum += value(DesignRow<DbPromotion>(id));
    return sum;
}

// Unlike promotions, the row of the current level already holds the whole bonus, so lower levels
// are not added.
const DbWisdomLevel& WisdomLevel() {
    return DesignRow<DbWisdomLevel>(LiveRow<DbUserWisdom>("DbUserWisdom").Level.Value());
}

}  // namespace

std::int64_t SumOfWeaponOwn() {
    std::int64_t sum = 0;
    DbUserWeapon::ForEach([&](const DbUserWeapon& row) {
        // The owning bonus asks for possession only; an equipped weapon counts here and again in
        // SumOfWeaponEquip with its equip columns.
        if (!row.Have.Value()) return;
        const DbWeapon& meta = DesignRow<DbWeapon>(row.Id());
        sum += Grown(meta.OwnAttack, meta.OwnGrowthAttack, row.Growth.Value());
    });
    return sum;
}

std::int64_t SumOfWeaponEquip() {
    const DbUserWeapon* row = DbUserWeapon::Get(Equip().Weapon.Value());
    // An equipped id without a user row, as when nothing is worn, gives no bonus.
    if (!row) return 0;
    const DbWeapon& meta = DesignRow<DbWeapon>(row->Id());
    return Grown(meta.EquipAttack, meta.EquipGrowthAttack, row->Growth.Value());
}

std::int64_t SumOfAccessoryOwn() {
    std::int64_t sum = 0;
    DbUserAccessory::ForEach([&](const DbUserAccessory& row) {
        if (!row.Have.Value()) return;
        const DbAccessory& meta = DesignRow<DbAccessory>(row.Id());
        sum += Grown(meta.OwnHp, meta.OwnGrowthHp, row.Growth.Value());
    });
    return sum;
}

std::int64_t SumOfAccessoryEquip() {
    const DbUserAccessory* row = DbUserAccessory::Get(Equip().Accessory.Value());
    if (!row) return 0;
    const DbAccessory& meta = DesignRow<DbAccessory>(row->Id());
    return Grown(meta.EquipHp, meta.EquipGrowthHp, row->Growth.Value());
}

std::int64_t SumOfPetAttack() {
    std::int64_t sum = 0;
    ForEachEquippedPet([&](const DbUserPet& row, const DbPet& meta) {
        sum += Grown(meta.EquipAttack, meta.EquipGrowthAttack, row.Growth.Value());
    });
    return sum;
}

std::int64_t SumOfPetHp() {
    std::int64_t sum = 0;
    ForEachEquippedPet([&](const DbUserPet& row, const DbPet& meta) {
        sum += Grown(meta.EquipHp, meta.EquipGrowthHp, row.Growth.Value());
    });
    return sum;
}

std::int64_t GetPromotionAttack() {
    return SumOfPromotions([](const DbPromotion& row) { return row.Attack; });
}

std::int64_t GetPromotionHp() {
    return SumOfPromotions([](const DbPromotion& row) { return row.Hp; });
}

std::int64_t SumOfNecklaceOwnHp() {
    std::int64_t sum = 0;
    DbUserNecklace::ForEach([&](const DbUserNecklace& row) {
        if (!row.Have.Value()) return;
        const DbNecklace& meta = DesignRow<DbNecklace>(row.Id());
        // The growth level picks the row and the necklace's OwnIdx picks the entry in it: growth 4
        // with OwnIdx 2 reads entry 2 of row 4.
        const DbNecklaceOwnStat& stats = DesignRow<DbNecklaceOwnStat>(row.Growth.Value());
        sum += DesignEntry(stats, stats.Stats, "Stats", meta.OwnIdx);
    });
    return sum;
}

std::int64_t GetWisdomAttack() { return WisdomLevel().Attack; }

std::int64_t GetWisdomHp() { return WisdomLevel().Hp; }

std::int64_t SumOfTitle(StatType type) {
    std::int64_t sum = 0;
    DbUserTitle::ForEach([&](const DbUserTitle& row) {
        const std::int32_t level = row.Level.Value();
        if (level <= 0) return;
        const DbTitle& meta = DesignRow<DbTitle>(row.Id());
        // The title's value counts once per level: level 3 with a value of 20 adds 60.
        if (meta.Option == type) sum += std::int64_t{level} * meta.Value;
    });
    return sum;
}

std::int64_t SumOfWeaponAwakening(StatType type) {
    return SumOfItemAwakening<DbUserWeapon, DbWeapon, DbWeaponAwakening>(type);
}

std::int64_t SumOfAccessoryAwakening(StatType type) {
    return SumOfItemAwakening<DbUserAccessory, DbAccessory, DbAccessoryAwakening>(type);
}

std::int64_t SumOfSkillAwakening(StatType type) {
    return SumOfItemAwakening<DbUserSkill, DbSkill, DbSkillAwakening>(type);
}

std::int64_t SumOfPetEquip(StatType type) {
    std::int64_t sum = 0;
    ForEachEquippedPet([&](const DbUserPet& row, const DbPet& meta) {
        const DbPetAwakening& awakening = DesignRow<DbPetAwakening>(meta.Awakening);
        // Only the entry of the current awakening counts, not the sum of those before it as in
        // AwakenedSum. Awakening 0 is looked up too and reads entry 0.
        if (awakening.Option == type) sum += DesignEntry(awakening, awakening.Stats, "Stats", row.Awakening.Value());
    });
    return sum;
}

std::int64_t SumOfCostume(StatType type) {
    std::int64_t sum = 0;
    DbUserCurrency::Wallet().Costumes.ForEach([&](std::int32_t id) {
        const DbCostume& costume = DesignRow<DbCostume>(id);
        // Options and Values are parallel lists: the entry at i in one belongs to the entry at i
        // in the other. The loop does not stop at a match, so a costume naming the stat twice adds
        // both values. Costumes in the wallet count whether worn or not.
        for (std::size_t i = 0; i < costume.Options.size(); ++i) {
            if (costume.Options[i] == type) {
                sum += DesignEntry(costume, costume.Values, "Values", static_cast<std::int64_t>(i));
            }
        }
    });
    return sum;
}

std::int64_t SumOfAdBuff(StatType type) {
    std::int64_t sum = 0;
    DbUserCurrency::Wallet().AdBuff.ForEach([&](const std::shared_ptr<DbUserAdBuff>& buff) {
        // BuffType says which stat is raised, while AdBuffType is the key of the design row with
        // the amount. Buffs that are not running add nothing.
        if (buff->IsUsing.Value() && buff->BuffType == type) sum += DesignRow<DbAdBuff>(buff->AdBuffType).Buff;
    });
    return sum;
}

std::int64_t SumOfAbilityOption(StatType type) {
    // Slot ids run through all presets in one sequence. If a preset had 5 slots, preset 2 would
    // start at 2 * 5 = 10 and cover ids 10 to 14.
    const std::int32_t first = StatRules::AbilityPresets().CurrentPreset() * DbUserAbility::kSlotsPerPreset;
    std::int64_t sum = 0;
    for (std::int32_t id = first; id < first + DbUserAbility::kSlotsPerPreset; ++id) {
        const DbUserAbility* slot = DbUserAbility::Get(id);
        if (!slot || slot->Option.Value() != type) continue;
        const DbAbilityOption& option = DesignRow<DbAbilityOption>(type);
        // The stat picks the row and the slot's grade picks the entry. Two slots with the same
        // option each add their own value.
        sum += DesignEntry(option, option.Value, "Value", static_cast<std::int64_t>(slot->OptionGrade));
    }
    return sum;
}

std::int64_t SumOfAbilityRune(StatType type) {
    const std::int32_t level = StatRules::AbilityPresets().RuneLevel(type);
    // Level 0 has no entry; without this return the index below would be -1. Level 1 reads entry
    // 0.
    if (level <= 0) return 0;
    const DbAbilityRune& rune = DesignRow<DbAbilityRune>(type);
    return DesignEntry(rune, rune.Value, "Value", level - 1);
}

std::int64_t SumOfRelic(StatType type) {
    std::int64_t sum = 0;
    DbUserRelic::ForEach([&](const DbUserRelic& row) {
        const std::int32_t level = row.Level.Value();
        if (level <= 0 || DesignRow<DbRelic>(row.Id()).StatType != type) return;
        const DbRelicLevel& stats = DesignRow<DbRelicLevel>(level);
        // Here the level picks the row and the relic's id picks the entry, counted from 0 while
        // ids start at 1: relic 3 at level 5 reads entry 2 of row 5.
        sum += DesignEntry(stats, stats.Stat, "Stat", std::int64_t{row.Id()} - 1);
    });
    return sum;
}

std::int64_t SumOfNecklace(StatType type) {
    const DbFieldList<std::int32_t>& worn = Equip().Necklaces;
    std::int64_t sum = 0;
    DbUserNecklace::ForEach([&](const DbUserNecklace& row) {
        if (!row.Have.Value()) return;
        // Awakening options count for each owned necklace, worn or not, so they are added before
        // the test for wearing below. The awakening row is found by the necklace's own id.
        if (const std::int32_t awakening = row.Awakening.Value(); awakening > 0) {
            sum += AwakenedSum(DesignRow<DbNecklaceAwakening>(row.Id()), awakening, type);
        }
        const DbNecklace& meta = DesignRow<DbNecklace>(row.Id());
        // The equip bonus needs both a worn necklace and a matching stat; growth then picks the
        // row and EquipIdx the entry.
        if (meta.EquipStat != type || !IsInList(worn, row.Id())) return;
        const DbNecklaceEquipStat& stats = DesignRow<DbNecklaceEquipStat>(row.Growth.Value());
        sum += DesignEntry(stats, stats.Stats, "Stats", meta.EquipIdx);
    });
    return sum;
}

// Combines the sources that are asked by stat type. The fixed attack and HP amounts, such as
// SumOfWeaponOwn or GetPromotionHp, are not included, so a caller who needs them must add them
// separately.
std::int64_t SumOfGeneral(StatType type) {
    return SumOfTitle(type) + SumOfWeaponAwakening(type) + SumOfAccessoryAwakening(type) + SumOfSkillAwakening(type) +
           SumOfPetEquip(type) + SumOfCostume(type) + SumOfAdBuff(type) + SumOfAbilityOption(type) +
           SumOfAbilityRune(type) + SumOfRelic(type) + SumOfNecklace(type);
}

}  // namespace Controller::StatSources
