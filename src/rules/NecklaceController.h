#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/Singleton.h"
#include "data/ControllerField.h"
#include "data/DbNecklace.h"
#include "data/Enums.h"
#include "engine/Event.h"

namespace Controller {

// Necklace copies, the necklace summon, growth and merge of every necklace at once, whether any
// necklace can be upgraded, and the necklace totals of the information popup.
class NecklaceController : public Utils::Singleton<NecklaceController> {
public:
    using StatTotals = std::map<Data::StatType, std::int64_t>;

    NecklaceController() = default;

    // Field start: the flags follow the awakening-stone balance.
    void Init();
    // Recomputes both flags (each write announced, also when unchanged); CanUpgrade.
    bool CheckCanUpgrade();
    void Add(std::int32_t id, std::int32_t count);
    // The necklaces drawn, in draw order; each one's copies are added once per summon.
    std::vector<const Data::DbNecklace*> AddRandom(std::int32_t count);
    // Grows or merges every necklace as far as its copies go; awakening is left to the player.
    void GrowthAll();
    // The owned necklaces' health bonus and awakening stats; empty without a health bonus.
    static StatTotals GetAllOwnStat();
    // The equipped necklaces' stats, one slot per grade.
    static StatTotals GetAllEquipStat();

    Data::ControllerField<bool> CanUpgrade{false};
    Data::ControllerField<bool> CanGrowthOrMerge{false};

private:
    engine::Subscription stoneWatch_;
};

}  // namespace Controller
