#pragma once

#include <cstdint>
#include <functional>

#include "core/Seam.h"
#include "data/Enums.h"

namespace Data {

class ICollectionChecker;
class IDbCharacterStat;
class IDbDungeonReward;
class IDbEquipment;
class IDbPass;
class IDbStage;
class IDbSummonProbability;
// The owned-item contract of the live user tables, declared with them.
class IDbUserEquipment;

// What the selector asks of the live item tables: the player's row of an item; none when the
// table has no row of that id.
class IUserEquipmentSource {
public:
    virtual ~IUserEquipmentSource() = default;
    virtual IDbUserEquipment* GetUserEquipment(EquipmentType type, std::int32_t id) const = 0;

protected:
    IUserEquipmentSource() = default;
    IUserEquipmentSource(const IUserEquipmentSource&) = default;
    IUserEquipmentSource& operator=(const IUserEquipmentSource&) = default;
};

// Maps a member of an enumeration to the table of its family, so that rules and screens can work
// with the family's contract alone. Members a lookup does not serve throw the enumeration's
// not-defined exception; a key without a row gives none.
class DbSelector {
public:
    DbSelector() = delete;

    // Filled at start by the parts that own the answers: the item controllers, the live item
    // tables and the relic controller. Asking for a checker that is not set throws std::logic_error.
    static void SetCollectionChecker(EquipmentType type, ICollectionChecker* checker);
    static Utils::Seam<const IUserEquipmentSource>& UserEquipment();
    static Utils::Seam<const IDbSummonProbability>& RelicSummonProbability();

    // Row level of the gold-bought stat's level table; any other stat throws std::runtime_error.
    static const IDbCharacterStat* GetCharacterStat(StatType stat, std::int32_t level);
    static ICollectionChecker* GetCollectionChecker(EquipmentType type);
    static IDbUserEquipment* GetUserEquipment(EquipmentType type, std::int32_t id);
    static IDbDungeonReward* GetReward(FieldType dungeon, std::int32_t stage);
    // Refuses no value: skills and necklaces have their own odds, relics the installed relic odds
    // (the level unused), and every other value reads the grade odds.
    static const IDbSummonProbability* GetSummonProbability(SummonType summonType, std::int32_t level);
    static const IDbStage* GetStage(FieldType dungeon, std::int32_t stage);
    // The number of rows of the dungeon's level table.
    static std::int32_t GetMaxStage(FieldType dungeon);
    static const IDbEquipment* GetEquipment(CurrencyType type, std::int32_t id);
    static const IDbEquipment* GetEquipment(EquipmentType type, std::int32_t id);
    // Every row of the kind's table of that grade, in row order.
    static void ForEachEquipments(EquipmentType type, GradeType grade, const std::function<void(const IDbEquipment&)>& action);
    // The first weapon or accessory of that full grade; none when no row has it.
    static const IDbEquipment* GetEquipment(CurrencyType type, FullGradeType grade);
    static const IDbPass* GetPass(PassType pass, std::int32_t level);
    static const IDbPass* GetFirstLarge(PassType pass, std::int32_t progress);
    static void ForEach(PassType pass, const std::function<bool(const IDbPass&)>& predicate,
                        const std::function<void(const IDbPass&)>& action);
    // 0 for every pass but the level and stage passes, and for a specific pass without rows.
    static std::int32_t GetFirstId(PassType pass, CurrencyType specific);
};

}  // namespace Data
