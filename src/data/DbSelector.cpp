/*
 * Turns an enumeration value into a lookup in one concrete table and hands the row back through
 * its family's interface. Items, levels and passes go through three helpers that pick the table
 * and pass its type to a callable, so their lookups share one switch per family; stats, rewards
 * and summon odds switch directly. Collection checkers, user equipment and relic odds come from
 * outside and must be installed before they are asked for.
 */
#include "data/DbSelector.h"

#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "data/DbAccessory.h"
#include "data/DbDungeonLevels.h"
#include "data/DbDungeonRewards.h"
#include "data/DbLevelPass.h"
#include "data/DbPet.h"
#include "data/DbPetDungeonReward.h"
#include "data/DbPromotionDungeon.h"
#include "data/DbSkill.h"
#include "data/DbSoulPass.h"
#include "data/DbStagePass.h"
#include "data/DbStatLevels.h"
#include "data/DbSummonProbabilities.h"
#include "data/DbTrainingGroundLevel.h"
#include "data/DbWeapon.h"
#include "data/NotDefinedExceptions.h"

namespace Data {
namespace {

// An empty tag that carries a table's type as a function argument. A generic lambda deduces T from
// it and calls T's static functions, so no row is built just to choose a table.
template <class T>
using Table = std::type_identity<T>;

// The map is a local static, built on the first call, so a checker can be registered even while
// other static objects are still being initialised. It holds plain pointers and deletes none: a
// registered checker must outlive its use here.
std::map<EquipmentType, ICollectionChecker*>& Checkers() {
    static std::map<EquipmentType, ICollectionChecker*> checkers;
    return checkers;
}

Utils::Seam<const IUserEquipmentSource> g_userEquipment("DbSelector::UserEquipment");
Utils::Seam<const IDbSummonProbability> g_relicOdds("DbSelector::RelicSummonProbability");

// Calls visit with the item table of the kind.
template <class Visit>
decltype(auto) WithItemTable(EquipmentType type, Visit visit) {
    // Each case returns the visitor's result, and decltype(auto) demands the same type from all of
    // them. Visitors that return a row therefore spell out the interface pointer as their return
    // type; left to deduction, DbWeapon and DbPet would give different pointer types and the
    // template would not compile.
    switch (type) {
        case EquipmentType::Weapon: return visit(Table<DbWeapon>{});
        case EquipmentType::Accessory: return visit(Table<DbAccessory>{});
        case EquipmentType::Skill: return visit(Table<DbSkill>{});
        case EquipmentType::Pet: return visit(Table<DbPet>{});
    }
    throw Exceptions::NotDefinedEquipmentException(type);
}

// Calls visit with the dungeon's level table; the training ground only when it is asked for.
template <class Visit>
decltype(auto) WithLevelTable(FieldType dungeon, bool withTraining, Visit visit) {
    switch (dungeon) {
        case FieldType::Awakening: return visit(Table<DbAwakeningDungeonLevel>{});
        case FieldType::SkillGrowth: return visit(Table<DbSkillGrowthDungeonLevel>{});
        case FieldType::Promotion: return visit(Table<DbPromotionDungeon>{});
        case FieldType::Pet: return visit(Table<DbPetDungeonLevel>{});
        case FieldType::WeaponGrowth: return visit(Table<DbWeaponGrowthDungeonLevel>{});
        case FieldType::AccessoryGrowth: return visit(Table<DbAccessoryGrowthDungeonLevel>{});
        case FieldType::TrainingDungeon:
            // Without the flag the training ground leaves the switch and ends in the same
            // exception as a field that has no level table.
            if (withTraining) return visit(Table<DbTrainingGroundLevel>{});
            break;
        case FieldType::UnlimitedDungeon: return visit(Table<DbUnlimitedGroundLevel>{});
        case FieldType::RaidDungeon: return visit(Table<DbGuildDungeonLevel>{});
        default: break;
    }
    throw Exceptions::NotDefinedFieldException(dungeon);
}

// Calls visit with the pass's ladder.
template <class Visit>
decltype(auto) WithPassTable(PassType pass, Visit visit) {
    switch (pass) {
        case PassType::LevelPass: return visit(Table<DbLevelPass>{});
        case PassType::StagePass: return visit(Table<DbStagePass>{});
        case PassType::SoulPass: return visit(Table<DbSoulPass>{});
        default: break;
    }
    throw Exceptions::NotDefinedPassException(pass);
}

// Every declared kind has items; a value outside them has none.
void RequireItemKind(EquipmentType type) {
    // This passes any value that has an enumerator name, so a new kind gets through as soon as it
    // is declared, while WithItemTable still needs a case of its own for it.
    if (!Utils::FindEnumName(type)) throw Exceptions::NotDefinedEquipmentException(type);
}

// Narrows a currency to the item kind it stands for. Currencies that are not items throw here,
// before any table is touched, and the exception carries the currency value.
EquipmentType ItemKind(CurrencyType type) {
    switch (type) {
        case CurrencyType::Weapon: return EquipmentType::Weapon;
        case CurrencyType::Accessory: return EquipmentType::Accessory;
        case CurrencyType::Skill: return EquipmentType::Skill;
        case CurrencyType::Pet: return EquipmentType::Pet;
        default: throw Exceptions::NotDefinedEquipmentException(type);
    }
}

}  // namespace

// Setting a kind again replaces its earlier checker. A null pointer is stored too, and
// GetCollectionChecker then treats the kind as not set.
void DbSelector::SetCollectionChecker(EquipmentType type, ICollectionChecker* checker) { Checkers()[type] = checker; }

Utils::Seam<const IUserEquipmentSource>& DbSelector::UserEquipment() { return g_userEquipment; }

Utils::Seam<const IDbSummonProbability>& DbSelector::RelicSummonProbability() { return g_relicOdds; }

const IDbCharacterStat* DbSelector::GetCharacterStat(StatType stat, std::int32_t level) {
    // Only the stat decides whether this throws. The level appears in the message but is not
    // checked here; it goes to the table's own Get.
    switch (stat) {
        case StatType::Attack: return DbAttackLevel::Get(level);
        case StatType::Hp: return DbHpLevel::Get(level);
        case StatType::CriticalProbability: return DbCriticalProbabilityLevel::Get(level);
        case StatType::CriticalAttackBonus: return DbCriticalAttackBonusLevel::Get(level);
        case StatType::BossAttackBonus: return DbBossAttackBonusLevel::Get(level);
        case StatType::AttackBonus: return DbAttackBonusLevel::Get(level);
        case StatType::HpBonus: return DbHpBonusLevel::Get(level);
        default:
            throw std::runtime_error(Utils::EnumToString(stat) + "의 레벨" + std::to_string(level) + "는 정의되지 않았습니다.");
    }
}

ICollectionChecker* DbSelector::GetCollectionChecker(EquipmentType type) {
    // Checked first, so that an undeclared value is reported as an undefined kind and not as a
    // checker someone forgot to set.
    RequireItemKind(type);
    // Uses find because operator[] would insert a null entry for each kind that is asked for too
    // early.
    const auto found = Checkers().find(type);
    if (found == Checkers().end() || !found->second) {
        throw std::logic_error("no collection checker is set for " + Utils::EnumToString(type));
    }
    return found->second;
}

IDbUserEquipment* DbSelector::GetUserEquipment(EquipmentType type, std::int32_t id) {
    RequireItemKind(type);
    return g_userEquipment.Call(&IUserEquipmentSource::GetUserEquipment, type, id);
}

IDbDungeonReward* DbSelector::GetReward(FieldType dungeon, std::int32_t stage) {
    // Fewer dungeons are served here than in WithLevelTable: promotion, training, unlimited and
    // raid fields have level rows but throw when asked for a reward.
    switch (dungeon) {
        case FieldType::Awakening: return DbAwakeningDungeonReward::Get(stage);
        case FieldType::SkillGrowth: return DbSkillGrowthDungeonReward::Get(stage);
        case FieldType::Pet: return DbPetDungeonReward::Get(stage);
        case FieldType::WeaponGrowth: return DbWeaponGrowthDungeonReward::Get(stage);
        case FieldType::AccessoryGrowth: return DbAccessoryGrowthDungeonReward::Get(stage);
        default: throw Exceptions::NotDefinedFieldException(dungeon);
    }
}

const IDbSummonProbability* DbSelector::GetSummonProbability(SummonType summonType, std::int32_t level) {
    switch (summonType) {
        case SummonType::Skill: return DbSummonSkillProbability::Get(level);
        case SummonType::Necklace: return DbSummonNecklaceProbability::Get(level);
        case SummonType::Relic: return g_relicOdds.Get();
        // A summon type added later reads the grade odds silently until it gets its own case, as
        // no branch here throws.
        default: return DbSummonGradeProbability::Get(level);
    }
}

const IDbStage* DbSelector::GetStage(FieldType dungeon, std::int32_t stage) {
    // Passes true, so the training ground's rows can be read here although GetMaxStage refuses
    // that field.
    return WithLevelTable(dungeon, true, [stage]<class T>(Table<T>) -> const IDbStage* { return T::Get(stage); });
}

std::int32_t DbSelector::GetMaxStage(FieldType dungeon) {
    // Passes false, so the training ground throws. The result is a row count; it equals the last
    // stage's number only in a table whose ids run from 1 without gaps.
    return WithLevelTable(dungeon, false, []<class T>(Table<T>) { return T::Count(); });
}

const IDbEquipment* DbSelector::GetEquipment(CurrencyType type, std::int32_t id) { return GetEquipment(ItemKind(type), id); }

const IDbEquipment* DbSelector::GetEquipment(EquipmentType type, std::int32_t id) {
    return WithItemTable(type, [id]<class T>(Table<T>) -> const IDbEquipment* { return T::Get(id); });
}

void DbSelector::ForEachEquipments(EquipmentType type, GradeType grade, const std::function<void(const IDbEquipment&)>& action) {
    WithItemTable(type, [&]<class T>(Table<T>) {
        // The table works with its concrete row type, while the caller's action knows only
        // IDbEquipment; the second lambda makes that conversion for each row.
        T::ForEach([grade](const T& row) { return row.Grade == grade; }, [&](const T& row) { action(row); });
    });
}

// Chosen over the id overload by the type of the second argument. It has its own switch because
// skills and pets, which WithItemTable would accept, must throw here.
const IDbEquipment* DbSelector::GetEquipment(CurrencyType type, FullGradeType grade) {
    const auto first = [grade]<class T>(Table<T>) -> const IDbEquipment* {
        return T::Get([grade](const T& row) { return row.FullGrade == grade; });
    };
    switch (type) {
        case CurrencyType::Weapon: return first(Table<DbWeapon>{});
        case CurrencyType::Accessory: return first(Table<DbAccessory>{});
        default: throw Exceptions::NotDefinedEquipmentException(type);
    }
}

const IDbPass* DbSelector::GetPass(PassType pass, std::int32_t level) {
    return WithPassTable(pass, [level]<class T>(Table<T>) -> const IDbPass* { return T::Get(level); });
}

const IDbPass* DbSelector::GetFirstLarge(PassType pass, std::int32_t progress) {
    // The comparison is strict. On a soul pass with rows at 10, 20 and 30 points, a progress of 20
    // gives the row of 30, and a progress of 30 gives none.
    return WithPassTable(pass, [progress]<class T>(Table<T>) -> const IDbPass* { return T::GetFirstLarger(progress); });
}

void DbSelector::ForEach(PassType pass, const std::function<bool(const IDbPass&)>& predicate,
                         const std::function<void(const IDbPass&)>& action) {
    WithPassTable(pass, [&]<class T>(Table<T>) {
        // Both lambdas only pass the row on as an IDbPass. Neither function may be empty, since
        // calling an empty std::function throws std::bad_function_call.
        T::ForEach([&](const T& row) { return predicate(row); }, [&](const T& row) { action(row); });
    });
}

std::int32_t DbSelector::GetFirstId(PassType pass, CurrencyType specific) {
    // Does not use WithPassTable, which would call GetFirstId on the soul pass as well and throw
    // for an unknown pass, where this lookup answers 0.
    switch (pass) {
        case PassType::LevelPass: return DbLevelPass::GetFirstId(specific);
        case PassType::StagePass: return DbStagePass::GetFirstId(specific);
        default: return 0;
    }
}

}  // namespace Data
