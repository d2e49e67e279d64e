/*
 * Collects the payouts of one kill from the wallet, level, weapon and accessory controllers into a
 * single KillPaid. The calls themselves pay, so each must run exactly once and in this order.
 */
#include "rules/StageKillPay.h"

#include <cstdint>
#include <limits>

#include "data/DbStageReward.h"
#include "rules/CurrencyController.h"
#include "rules/DesignRow.h"
#include "rules/LevelController.h"
#include "rules/WeaponController.h"

namespace Controller {
namespace {

// The power-saving tallies are 64-bit; a larger payout counts as their maximum.
std::int64_t Tally(const platform::BigInteger& paid) {
    // Compared as big integers before the cast, because a larger value would not fit the 64-bit
    // result.
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    return paid > platform::BigInteger(kMax) ? kMax : static_cast<std::int64_t>(paid);
}

}  // namespace

KillPaid PayStageKill() {
    CurrencyController& wallet = CurrencyController::I();
    // Looked up once, so gold and both growth stones are paid from the same stage's row.
    const auto& row = DesignRow<Data::DbStageReward>(LevelController::Data().Stage.Value());
    KillPaid paid;
    paid.gold = Tally(wallet.GetMonsterKillRewardGold(row));
    paid.weaponGrowth = Tally(wallet.GetMonsterKillRewardWGS(row));
    paid.accessoryGrowth = Tally(wallet.GetMonsterKillRewardAGS(row));
    paid.exp = Tally(LevelController::I().GetMonsterKillReward());
    paid.weapon = WeaponController::I().GetMonsterKillReward();
    paid.accessory = AccessoryController::I().GetMonsterKillReward();
    return paid;
}

}  // namespace Controller
