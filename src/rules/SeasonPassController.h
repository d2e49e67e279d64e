#pragma once

#include <cstdint>

#include "core/Singleton.h"
#include "data/ControllerField.h"
#include "data/Enums.h"
#include "userdata/DbUserSeasonPass.h"

namespace Controller {

// The season pass: season quests fed by the quest events pay points, and reward rows unlock as
// the points pass their thresholds; each row is claimed once, singly or all reached rows at once.
// The three flags are what the season screens and badges follow.
class SeasonPassController : public Utils::Singleton<SeasonPassController> {
public:
    static constexpr std::int32_t kToastTitle = 210243;

    static Data::DbUserSeasonPass& Data();

    // Drops the counters without a quest row, then the three flags.
    void Init();
    // Advances the season quest of the kind, up to its goal; a claimed quest stays claimed.
    void DoQuests(Data::QuestType type, std::int32_t amount);
    // Claims a finished season quest's points; an unfinished or claimed one pays nothing (false).
    bool GetPoint(Data::QuestType type);
    // Claims one reached row; a row below the points, already claimed, or premium without the
    // season's pass pays nothing (false).
    bool GetReward(std::int32_t id);
    // Claims every reached, unclaimed row in id order, up to the first one not reached; premium
    // rows wait for the season's pass.
    void GetAllRewards();
    // Raises the points to the row's threshold (the screen has charged for it).
    void LevelUpTo(std::int32_t id);
    std::int32_t GetLastRewardId() const;
    // Whether the running season's product was bought in its current period; false while no
    // season runs.
    bool IsSeasonPassPurchased() const;
    // The season's pass was just obtained: the premium rows it opens count again.
    void WhenBuySeasonPass();
    void SetNextRewardId();
    void CheckCanGetReward();
    void CheckCanGetPoint();

    Data::ControllerField<bool> CanGetReward{false};
    Data::ControllerField<bool> CanGetPoint{false};
    Data::ControllerField<std::int32_t> NextRewarded{0};
};

}  // namespace Controller
