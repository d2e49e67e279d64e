// The final stats over a late-game player: every weapon, accessory, skill, pet, necklace, relic,
// title and costume owned at its top level and awakening, four pets and seven necklaces worn,
// every advertisement buff on, the ability preset full. Measures building the controller (every
// stat from every source) and Apply of each stat type.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/EnumNames.h"
#include "data/DbAbilityOption.h"
#include "data/DbAbilityRune.h"
#include "data/DbBibleLevel.h"
#include "data/DbCostume.h"
#include "data/DbNecklaceEquipStat.h"
#include "data/DbNecklaceOwnStat.h"
#include "data/DbPromotion.h"
#include "data/DbRelicLevel.h"
#include "data/DbTitle.h"
#include "data/DbWisdomLevel.h"
#include "data/TableLoad.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "rules/StatRules.h"
#include "rules/TotalStatController.h"
#include "core/EnumNames.h"
#include "data/DbSelector.h"
#include "data/ICollectionChecker.h"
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
#include "userdata/SavedTables.h"
#include "userdata/StatRules.h"

namespace {

using Controller::TotalStatController;
using Data::StatType;

// Bought levels at a late-game size, every lock open, runes at level 5, no toast shown.
class LateGameRules final : public Controller::IBoughtStats,
                            public Controller::IFeatureLocks,
                            public Controller::IAbilityPresets,
                            public Controller::IPowerToast {
public:
    std::int64_t GoldStatValue(StatType) const override { return 1'000'000; }
    std::int64_t LevelPointValue(StatType) const override { return 500; }
    bool CheckIsLocked(Data::LockType) const override { return false; }
    std::vector<Utils::WatchedField> GetUpdatedFieldForLock(Data::LockType) const override { return {}; }
    std::int32_t CurrentPreset() const override { return 0; }
    // Only stat types with a row in the rune table get a level; the others answer 0, so no level
    // is claimed for a rune that has no design row.
    std::int32_t RuneLevel(StatType rune) const override { return Data::DbAbilityRune::Have(rune) ? 5 : 0; }
    void Set(const platform::BigInteger&, const platform::BigInteger&) override {}
};

// The top row of a table keyed by level.
template <class Design>
std::int32_t TopId() {
    // Starting from 0 means an empty table gives 0. Rows may come in any order: ids 1, 40 and 2
    // give 40.
    std::int32_t top = 0;
    Design::ForEach([&](const Design& row) { top = std::max(top, row.Id); });
    return top;
}

// Works for row types that have Have, Growth and Awakening fields. The numbers are written as
// given, so the caller must pass levels the design tables cover.
template <class Row>
void TopAll(std::int32_t growth, std::int32_t awakening) {
    Row::ForEach([&](Row& row) {
        row.Have.SetValue(true);
        row.Growth.SetValue(growth);
        row.Awakening.SetValue(awakening);
    });
}

// The order matters: every table is reset first, then the rows are raised, and only then are items
// worn, because a later reset would undo the values already written.
void LateGameTables() {
    using namespace Data;
    // The type_identity argument carries no data; it only lets the lambda deduce which table it is
    // called for. Tables that are not raised below are reset as well.
    SavedTables::ForEach([]<class Table>(std::type_identity<Table>) { Table().Set(std::nullopt); });

    TopAll<DbUserWeapon>(200, 7);
    TopAll<DbUserAccessory>(200, 7);
    DbUserSkill::ForEach([](DbUserSkill& row) { row.Awakening.SetValue(5); });
    TopAll<DbUserPet>(200, 7);
    // Necklace growth is looked up in two tables, so the lower of their top levels is used: with
    // tops of 300 and 250 the growth is 250, past the end of neither.
    TopAll<DbUserNecklace>(std::min(TopId<DbNecklaceOwnStat>(), TopId<DbNecklaceEquipStat>()), 7);
    // Titles have no common top level; each takes the cap from the design row with its own id, so
    // every user title needs such a row.
    DbUserTitle::ForEach([](DbUserTitle& row) { row.Level.SetValue(DbTitle::Get(row.Id())->MaxLevel); });
    DbUserRelic::ForEach([](DbUserRelic& row) { row.Level.SetValue(TopId<DbRelicLevel>()); });
    DbUserWisdom::Get(0)->Level.SetValue(TopId<DbWisdomLevel>());

    DbUserEquip& equip = *DbUserEquip::Get(0);
    // The count is used as the id of the last item, which relies on ids running from 1 without
    // gaps: with 40 weapons, weapon 40 is worn. The accessory below follows the same rule.
    equip.Weapon.SetValue(DbUserWeapon::EntityCount());
    equip.Accessory.SetValue(DbUserAccessory::EntityCount());
    std::vector<DbUserPet*> pets = DbUserPet::GetAll([](const DbUserPet&) { return true; });
    for (std::size_t slot = 0; slot < equip.Pets.Count() && slot < pets.size(); ++slot) {
        // Fills the slots from the end of the list: with 10 pets and 4 slots, the pets at indexes
        // 9, 8, 7 and 6 are worn. The size test in the loop condition also keeps this unsigned
        // subtraction from wrapping when there are fewer pets than slots.
        equip.Pets.SetValue(static_cast<int>(slot), pets[pets.size() - 1 - slot]->Id());
    }
    std::vector<DbUserNecklace*> necklaces = DbUserNecklace::GetAll([](const DbUserNecklace&) { return true; });
    for (std::size_t slot = 0; slot < equip.Necklaces.Count() && slot < necklaces.size(); ++slot) {
        equip.Necklaces.SetValue(static_cast<int>(slot), necklaces[necklaces.size() - 1 - slot]->Id());
    }

    DbUserLevel& level = *DbUserLevel::Get(0);
    level.BibleLevel.SetValue(TopId<DbBibleLevel>());
    level.Promotion.SetValue(TopId<DbPromotion>());
    // Already best: no display rebuild, which needs the settings row.
    level.MaxPower.SetValue(platform::BigInteger::Pow(10, 300));

    DbUserCurrency& wallet = DbUserCurrency::Wallet();
    std::vector<std::int32_t> costumes;
    DbCostume::ForEach([&](const DbCostume& row) { costumes.push_back(row.Id); });
    // Emptied first, so that a costume already in the list after the reset is not entered twice.
    wallet.Costumes.SetValue({});
    // Each entry is allocated on its own and its ownership moves into the wallet's list.
    for (const std::int32_t id : costumes) wallet.Costumes.Add(std::make_unique<DbField<std::int32_t>>(id, 0, &wallet));
    wallet.AdBuff.ForEach([](const std::shared_ptr<DbUserAdBuff>& buff) { buff->IsUsing.SetValue(true); });

    std::vector<StatType> options;
    DbAbilityOption::ForEach([&](const DbAbilityOption& row) { options.push_back(row.Id); });
    // Covers the slots from 0, the preset that CurrentPreset reports. Options repeat when there
    // are fewer than slots: 5 options over 8 slots give indexes 0 to 4, then 0 to 2. The empty
    // test guards the modulo against a zero divisor.
    for (std::int32_t slot = 0; slot < DbUserAbility::kSlotsPerPreset && !options.empty(); ++slot) {
        DbUserAbility& ability = *DbUserAbility::Get(slot);
        ability.Option.SetValue(options[static_cast<std::size_t>(slot) % options.size()]);
        ability.OptionGrade = Data::GradeType::Mythic;
    }
}

// The late-game rows' own stat calls are not what is measured.
class NoStatRules final : public Data::IStatRules {
public:
    void Apply(StatType) override {}
    void Disapply(StatType) override {}
    platform::BigInteger CombatPower() const override { return 0; }
    platform::BigInteger Attack() const override { return 0; }
    platform::BigInteger Hp() const override { return 0; }
};

// No collection is done; the collections' stats are not what is measured.
class NothingCollected final : public Data::ICollectionChecker {
public:
    bool IsCollectionDone(const Data::DbWisdomCollection&) const override { return false; }
};

// The design tables from the build's asset folder, the late-game tables and the rules, once.
struct World {
    World() {
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        engine::Assets::SetRoot(IDLE_ASSET_DIR);
        // Installed before any row is changed, so stat calls made by rows while the tables are
        // filled end in empty methods.
        Data::StatRules().Install(rowStats);
        Data::LoadDesignTables();
        // The same checker serves every equipment type, and it is in place before the late-game
        // rows are written.
        for (const auto& kind : Utils::EnumMembers<Data::EquipmentType>()) {
            Data::DbSelector::SetCollectionChecker(kind.value, &collections);
        }
        LateGameTables();
        // The controller's rules must be set before a benchmark constructs a TotalStatController;
        // both benchmarks reach this through TheWorld().
        Controller::StatRules::Installed() = {&rules, &rules, &rules, &rules};
    }

    engine::Engine engine;
    engine::Scheduler scheduler;
    LateGameRules rules;
    NoStatRules rowStats;
    NothingCollected collections;
};

World& TheWorld() {
    // Whichever benchmark runs first pays for the setup, outside its timed loop, and the rest
    // share it. This also lets either one run alone under a filter.
    static World world;
    return world;
}

void BM_Construction(benchmark::State& state) {
    World& world = TheWorld();
    for (auto _ : state) {
        // Built and destroyed within each iteration, so the destructor's time is included in the
        // result.
        TotalStatController stats(world.scheduler);
        benchmark::DoNotOptimize(stats.Hp());
    }
}
BENCHMARK(BM_Construction)->Unit(benchmark::kMicrosecond);

void BM_Apply(benchmark::State& state) {
    World& world = TheWorld();
    const auto type = static_cast<StatType>(state.range(0));
    // Constructed once per run, ahead of the loop, so that only Apply is timed. The tables do not
    // change between passes.
    TotalStatController stats(world.scheduler);
    for (auto _ : state) stats.Apply(type);
    state.SetLabel(Utils::EnumToString(type));
}
// Both ends are included, giving 44 runs, one for each value from 0 to 43. The upper bound is a
// literal, so a stat type added after 43 is not measured until it is raised.
BENCHMARK(BM_Apply)->DenseRange(0, 43)->Unit(benchmark::kMicrosecond);

}  // namespace
