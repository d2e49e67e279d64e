#pragma once

#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "data/ControllerField.h"
#include "data/DbReward.h"
#include "engine/Event.h"
#include "userdata/DbUserWisdom.h"

namespace Controller {

// The wisdom level and experience, which raise the wisdom attack and HP bonuses, and the daily
// wisdom summon: once free and once after an advertisement.
class WisdomController : public Utils::Singleton<WisdomController> {
public:
    static constexpr std::int32_t kToastTitle = 210408;

    static Data::DbUserWisdom& Data();

    // Field start: CanRewarded follows IsFreeRewarded from now on.
    void Init();
    // Adds experience and gains every level it reaches; at the top level it only accumulates.
    void AddExp(std::int64_t exp);
    // The daily summons; a summon already used today draws nothing and answers no lines, so a
    // repeated call pays once.
    std::vector<Data::DbReward> UseFreeReward();
    std::vector<Data::DbReward> UseAdReward();
    // One of the two daily summons is still open.
    bool CanGetReward() const;

    // The free summon is still open today.
    Data::ControllerField<bool> CanRewarded{false};

private:
    std::vector<Data::DbReward> Summon(Data::DbField<bool>& used);

    engine::Subscription freeWatch_;
};

}  // namespace Controller
