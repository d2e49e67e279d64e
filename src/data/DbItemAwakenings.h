#pragma once

// The awakening rows of weapons, accessories and skills, named by the items' Awakening ids. The
// lists are indexed by awakening count: Levels from 0, Options and Stats from 1.

#include <cstdint>
#include <string>
#include <vector>

#include "data/DbModel.h"
#include "data/DesignRules.h"
#include "data/IDbEquipmentAwakening.h"
#include "data/ListItem.h"
#include "data/NotDefinedExceptions.h"
#include "data/RowRules.h"

namespace Data {

template <class T, std::int32_t MaxAwakening>
class ItemAwakening : public DbModel<T>, public IDbEquipmentAwakening {
public:
    static constexpr std::int32_t kMaxAwakening = MaxAwakening;

    std::vector<std::int32_t> Levels;  // the growth cap after a awakenings
    std::vector<StatType> Options;     // the stat the a-th awakening adds
    std::vector<std::int32_t> Stats;   // and its amount

    std::int32_t GetLevel(std::int32_t level) const override { return ItemAt(Levels, level, "Levels"); }
    StatType GetOption(std::int32_t level) const override { return ItemAt(Options, level, "Options"); }
    std::int32_t GetStat(std::int32_t level) const override { return ItemAt(Stats, level, "Stats"); }
    std::int32_t GetMaxAwakening() const override { return MaxAwakening; }
    // These rows have no description of their own.
    std::string GetDescription() const override { throw Exceptions::NotDefinedValueException(T::kDescription); }

    // Every list reaches the last awakening.
    static std::vector<RowProblem> CheckRows(const RowList<T>& rows) {
        const auto needed = static_cast<std::size_t>(MaxAwakening) + 1;
        const std::string why = "one per awakening count 0 to " + std::to_string(MaxAwakening);
        std::vector<RowProblem> problems;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            RequireEntries(problems, i, "Levels", rows[i]->Levels.size(), needed, why);
            RequireEntries(problems, i, "Options", rows[i]->Options.size(), needed, why);
            RequireEntries(problems, i, "Stats", rows[i]->Stats.size(), needed, why);
        }
        return problems;
    }

    static platform::nrbf::RowBinding<T> MakeBinding(std::string className, std::string assetName) {
        return {std::move(className),
                std::move(assetName),
                {{"Id", &T::Id}, {"Levels", &T::Levels}, {"Options", &T::Options}, {"Stats", &T::Stats}}};
    }
};

class DbWeaponAwakening : public ItemAwakening<DbWeaponAwakening, 7> {
public:
    static constexpr const char* kDescription = "Description of Weapon Awakening";

    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbWeaponAwakening>& Binding();
};

class DbAccessoryAwakening : public ItemAwakening<DbAccessoryAwakening, 7> {
public:
    static constexpr const char* kDescription = "Description of Accessory Awakening";

    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbAccessoryAwakening>& Binding();
};

class DbSkillAwakening : public ItemAwakening<DbSkillAwakening, 5> {
public:
    static constexpr const char* kDescription = "Description of Skill Awakening";

    // The skill attack that the awakening adds.
    std::int32_t GetUpgradeValue(std::int32_t awakening) const { return GetStat(awakening); }

    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbSkillAwakening>& Binding();
};

}  // namespace Data
