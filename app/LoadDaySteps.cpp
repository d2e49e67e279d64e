#include "LoadDaySteps.h"

#include "rules/DropEventController.h"
#include "userdata/DbUserAttend.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/DbUserEventAttend.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserSeasonPass.h"
#include "userdata/DbUserWisdom.h"
#include "userdata/UserInfo.h"

namespace Game {
namespace {

using namespace Data;

// The wallet's timed parts; isDayPass starts the buffs' daily counts again.
void SetUpWalletTimers(platform::DateTime now, bool isDayPass) {
    DbUserCurrency& wallet = *DbUserCurrency::Get(0);
    wallet.SetPass(now);
    wallet.SetAdBuff(now, isDayPass);
    wallet.SetBookshelves(now);
    wallet.SetPassion(now);
}

}  // namespace

void RunNewPlayerDaySteps(platform::DateTime now) {
    constexpr int kFirstDay = 1;
    DbUserAttend::Get(0)->HandleDayDiff(now, kFirstDay);
    DbUserEventAttend::Get(0)->HandleDayDiff(now, kFirstDay);
    DbUserSeasonPass::Get(0)->HandleDayDiff(now, kFirstDay);
    Controller::DropEventController::I().HandleDayDiff(now, kFirstDay);
    SetUpWalletTimers(now, true);
}

void RunReturningDaySteps(platform::DateTime now, platform::DateTime lastSave, int dayDiff) {
    // A save from before the reset dates were kept: its resets count from the save itself.
    if (Info* info = UserInfo::saved.info ? &*UserInfo::saved.info : nullptr;
        info && info->questResetDate == platform::DateTime::MinValue()) {
        info->questResetDate = lastSave;
        info->currencyResetDate = lastSave;
    }
    // The rows given 0 judge from their own stored dates; the forced ones look the dates up
    // even on the same day.
    DbUserAttend::Get(0)->HandleDayDiff(now, 0);
    DbUserEventAttend::Get(0)->ForceHandleDayDiff(now, dayDiff);
    DbUserSeasonPass::Get(0)->ForceHandleDayDiff(now, dayDiff);
    Controller::DropEventController::I().ForceHandleDayDiff(now, dayDiff);
    DbUserCurrency::Get(0)->HandleDayDiff(now, 0);
    DbUserLevel::Get(0)->HandleDayDiff(now, 0);
    DbUserWisdom::Get(0)->HandleDayDiff(now, dayDiff);
    SetUpWalletTimers(now, dayDiff > 0);
}

}  // namespace Game
