/*
 * Pays the running attendance event one reward at a time from the live user row. RewardedCount is
 * both the number of payments made and the index of the next entry in the event's RewardIds, and
 * CanRewarded gates the claim. Attend checks both, pays through the wallet, then moves the count
 * and closes the gate.
 */
#include "rules/EventAttendController.h"

#include <algorithm>

#include "core/ServerClock.h"
#include "data/DbAttendEvent.h"
#include "data/DbAttendEventReward.h"
#include "rules/CurrencyController.h"
#include "userdata/LiveRow.h"
#include "userdata/WalletHooks.h"

namespace Controller {
namespace {

constexpr std::int32_t kToastTitle = 210283;

// The reward lines of the event's next payment; none when it has no row left.
const Data::DbAttendEventReward* NextReward(const Data::DbUserEventAttend& row) {
    const Data::DbAttendEvent* event = Data::DbAttendEvent::Get(row.CurrentId.Value());
    const std::int32_t paid = row.RewardedCount.Value();
    // With two rewards paid, index 2 picks the third id; a count equal to the list size means all
    // are paid.
    if (!event || paid < 0 || static_cast<std::size_t>(paid) >= event->RewardIds.size()) return nullptr;
    return Data::DbAttendEventReward::Get(event->RewardIds[static_cast<std::size_t>(paid)]);
}

}  // namespace

Data::DbUserEventAttend& EventAttendController::Data() {
    return Data::LiveRow<Data::DbUserEventAttend>("DbUserEventAttend");
}

bool EventAttendController::Attend(const std::function<void(ShowToast)>& followUp) {
    Data::DbUserEventAttend& row = Data();
    const Data::DbAttendEventReward* reward = NextReward(row);
    if (!row.CanRewarded.Value() || !reward) return false;
    row.LastRewardedDate = ServerClock::Now();
    const std::vector<Data::DbReward> lines = reward->Items;
    CurrencyController& wallet = CurrencyController::I();
    wallet.GetRewards(lines);
    const auto dia = std::find_if(lines.begin(), lines.end(), [](const Data::DbReward& line) {
        return line.currencyType == Data::CurrencyType::Dia;
    });
    if (dia != lines.end()) wallet.SetDiaLog(platform::BigInteger(dia->count));
    row.RewardedCount.SetValue(row.RewardedCount.Value() + 1);
    row.CanRewarded.SetValue(false);
    if (followUp) {
        // The toast holds its own copy of the lines, since the follow-up may run it after this
        // call returns.
        followUp([lines] { Data::RewardToast().Call(&Data::IRewardToast::ShowRewardToast, kToastTitle, lines); });
    }
    return true;
}

}  // namespace Controller
