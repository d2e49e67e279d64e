/*
 * Picks the event row whose shop is open at a day change and caches its id, shop state and drop
 * flag. TryDrop and TryGetOfflineReward rely on that flag without checking dates, so a day change
 * must be handled first. Play coins are credited at once; coins for time away are returned for the
 * caller to pay.
 */
#include "rules/DropEventController.h"

#include "core/TimeAwayHooks.h"
#include "data/DbDropEvent.h"
#include "engine/Random.h"
#include "rules/CurrencyController.h"
#include "rules/WalletParts.h"
#include "userdata/EventWindow.h"

namespace Controller {
namespace {

// Coins of one minute: 1 or 2.
std::int32_t MinuteCoins() { return engine::Random::Shared().Range(1, 3); }

}  // namespace

void DropEventController::HandleDayDiff(platform::DateTime now, int dayDiff) {
    if (dayDiff == 0) return;
    const Data::DbDropEvent* event =
        Data::DbDropEvent::Get([now](const Data::DbDropEvent& row) { return row.IsShopOpen(now); });
    CanUseShop.SetValue(event != nullptr);
    curEvent_ = event ? event->Id : 0;
    // The shop can be open while IsDropping is false, so the two are kept apart.
    canDrop_ = event && event->IsDropping(now);
}

void DropEventController::ForceHandleDayDiff(platform::DateTime now, int dayDiff) {
    HandleDayDiff(now, Data::ForcedDayDiff(dayDiff));
}

void DropEventController::TryDrop() {
    if (!canDrop_) return;
    const std::int32_t amount = MinuteCoins();
    CurrencyController::I().GetReward(Data::CurrencyType::DropEventMoney, std::int64_t{amount}, 0);
    const Data::FieldType field = Managers::Base::FieldRun().Call(&Managers::Base::IFieldRun::CurField);
    if (field == Data::FieldType::Stage) {
        WalletParts::Rewards().Log(Data::CurrencyType::DropEventMoney, platform::BigInteger(amount), -1);
    }
}

std::optional<Data::DbRewardBig> DropEventController::TryGetOfflineReward(std::int64_t seconds) const {
    if (!canDrop_) return std::nullopt;
    std::int64_t sum = 0;
    // Each whole minute is rolled on its own: 150 seconds give two rolls, so 2 to 4 coins.
    for (std::int64_t minute = 0; minute < seconds / 60; ++minute) sum += MinuteCoins();
    return Data::DbRewardBig(Data::CurrencyType::DropEventMoney, platform::BigInteger(sum), 0);
}

}  // namespace Controller
