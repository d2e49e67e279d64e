/*
 * Derives which tiers of a pass have a claimable reward. The tier list fixes the number of flags
 * at construction, and SetGetCondition rewrites them by index from the row after each track's last
 * claim. Reset clears the claims and the progress, then derives the flags again before saving.
 */
#include "userdata/DbUserPass.h"

#include "core/Define.h"
#include "core/SaveTrigger.h"
#include "data/DbSelector.h"
#include "data/IDbPass.h"
#include "userdata/DbUserCurrency.h"

namespace Data {
namespace {

DbUserPass::Flags AllTrue(std::size_t count) {
    DbUserPass::Flags flags;
    for (std::size_t i = 0; i < count; ++i) flags.push_back(std::make_unique<ControllerField<bool>>(true));
    return flags;
}

}  // namespace

// PassType is declared before the flags and so is already set when Tiers() reads it here.
DbUserPass::DbUserPass(Data::PassType passType, std::int32_t lastFreeRewarded, std::int32_t lastPremiumRewarded,
                       std::int32_t progress, std::int32_t season)
    : PassType(passType),
      LastFreeRewarded(lastFreeRewarded),
      LastPremiumRewarded(lastPremiumRewarded),
      Progress(progress),
      Season(season),
      CanGetNormal(AllTrue(Tiers().size())),
      CanGetPremium(AllTrue(Tiers().size())) {}

const std::vector<CurrencyType>& DbUserPass::Tiers() const {
    static const std::vector<CurrencyType> none;
    const auto found = Define::passToCurrency.find(PassType);
    return found == Define::passToCurrency.end() ? none : found->second;
}

void DbUserPass::SetGetCondition() {
    const std::vector<CurrencyType>& tiers = Tiers();
    if (tiers.empty()) return;
    const DbUserCurrency& wallet = DbUserCurrency::Wallet();
    // With nothing claimed the last id is -1, so the next reward asked for is id 0.
    const IDbPass* free = DbSelector::GetPass(PassType, LastFreeRewarded + 1);
    const IDbPass* premium = DbSelector::GetPass(PassType, LastPremiumRewarded + 1);
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        const CurrencyType tier = tiers[i];
        // Lets a later tier's pass be used without the earlier ones: if the next premium reward
        // lies in the first tier, the second tier is judged by its own first reward. The row only
        // moves forward, so the tiers must be listed in rising order.
        if (premium && premium->GetSpecificPassType() < tier) {
            premium = DbSelector::GetPass(PassType, DbSelector::GetFirstId(PassType, tier));
        }
        CanGetNormal[i]->SetValue(free && Progress >= free->GetGoal() && free->GetSpecificPassType() == tier);
        CanGetPremium[i]->SetValue(premium && wallet.Holds(tier) && Progress >= premium->GetGoal() &&
                                   premium->GetSpecificPassType() == tier);
    }
}

void DbUserPass::Reset(std::int32_t season) {
    Progress = 0;
    LastFreeRewarded = kNoneRewarded;
    LastPremiumRewarded = kNoneRewarded;
    Season.SetValue(season);
    SetGetCondition();
    SaveTrigger().Call(&ISaveTrigger::ForceSave, FORCESAVE::PASS_RESET);
}

}  // namespace Data
