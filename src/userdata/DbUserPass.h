#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/ControllerField.h"
#include "data/Enums.h"

namespace Data {

// The player's place on one pass ladder: the last free and premium rewards claimed, the
// progress and the season, with a claimable flag per tier for each track.
class DbUserPass {
public:
    // No claim yet.
    static constexpr std::int32_t kNoneRewarded = -1;

    // The saved fields.
    struct Values {
        Data::PassType PassType{};
        std::int32_t LastFreeRewarded = kNoneRewarded;
        std::int32_t LastPremiumRewarded = kNoneRewarded;
        std::int32_t Progress = 0;
        std::int32_t Season = 0;
    };

    using Flags = std::vector<std::unique_ptr<ControllerField<bool>>>;

    // Every flag starts true until SetGetCondition derives them.
    DbUserPass(Data::PassType passType, std::int32_t lastFreeRewarded, std::int32_t lastPremiumRewarded,
               std::int32_t progress, std::int32_t season);
    explicit DbUserPass(const Values& v)
        : DbUserPass(v.PassType, v.LastFreeRewarded, v.LastPremiumRewarded, v.Progress, v.Season) {}

    Data::PassType PassType;
    std::int32_t LastFreeRewarded;
    std::int32_t LastPremiumRewarded;
    std::int32_t Progress;
    ControllerField<std::int32_t> Season;
    // One per tier, in tier order: whether that tier's next free or premium reward can be claimed.
    Flags CanGetNormal;
    Flags CanGetPremium;

    // Rewrites every flag from the claims, the progress and the pass items the wallet holds.
    // Claims go in order: the next premium reward of a tier the player skipped is the first
    // of the tier. A pass without tiers has no flags and nothing to derive.
    void SetGetCondition();
    // Starts the season over from nothing, then saves locally.
    void Reset(std::int32_t season);

    // The tiers' pass items in tier order; none for a pass kind without tiers.
    const std::vector<CurrencyType>& Tiers() const;
};

}  // namespace Data
