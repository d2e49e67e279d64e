/*
 * Pays the diamonds for one day of the month and keeps the attendance dot in step with the claims.
 * Attend adds the day to the row's Rewarded list, has BadgeController recompute the dot through
 * CanAnyAttend, then credits the wallet and its diamond log.
 */
#include "rules/AttendController.h"

#include <algorithm>

#include "rules/BadgeController.h"
#include "rules/CurrencyController.h"
#include "userdata/ListInPlace.h"
#include "userdata/LiveRow.h"

namespace Controller {

Data::DbUserAttend& AttendController::Data() { return Data::LiveRow<Data::DbUserAttend>("DbUserAttend"); }

bool AttendController::Attend(Define::AttendType type, std::int32_t day) {
    const int dia = Define::GetAttendDia(type);
    // A second tap on a claimed day must not pay it again.
    if (IsRewarded(day)) return false;
    Data::DbUserAttend& row = Data();
    // The day must be in the list before OnAttendUpdated, which reads the same list back.
    Data::InPlace(row.Rewarded).push_back(day);
    BadgeController::I().OnAttendUpdated();
    CurrencyController& wallet = CurrencyController::I();
    wallet.GetReward(Data::CurrencyType::Dia, std::int64_t{dia}, 0);
    wallet.SetDiaLog(platform::BigInteger(dia));
    return true;
}

bool AttendController::IsRewarded(std::int32_t day) const {
    const auto& rewarded = Data().Rewarded.Value();
    return std::find(rewarded.begin(), rewarded.end(), day) != rewarded.end();
}

bool AttendController::CanAnyAttend() const {
    const std::int32_t today = Data().Today.Value();
    // With Today 3 and days 1 and 3 claimed, day 2 answers true.
    for (std::int32_t day = 1; day <= today; ++day) {
        if (!IsRewarded(day)) return true;
    }
    return false;
}

}  // namespace Controller
