#include "userdata/DbUserMail.h"

#include <algorithm>

#include "core/SaveTrigger.h"
#include "core/ServerClock.h"
#include "data/DbInAppShop.h"
#include "userdata/CurrencyRules.h"
#include "userdata/WalletHooks.h"

namespace Data {

DbUserMail::DbUserMail(const Values& v, DbUserModelBase* parent)
    : Id(v.Id),
      MailId(v.MailId),
      IsRewarded(v.IsRewarded, 0, parent),
      IsHide(v.IsHide, 0, parent),
      IsShop(v.IsShop),
      RewardedTime(v.RewardedTime),
      Receipt(v.Receipt),
      InAppShop(v.IsShop ? DbInAppShop::Get(v.MailId) : nullptr) {}

const std::vector<DbReward>& DbUserMail::Rewards() const {
    static const std::vector<DbReward> none;
    if (IsShop) return InAppShop ? InAppShop->Reward : none;
    return MailInfo ? MailInfo->rewards : none;
}

const std::string& DbUserMail::PostKey() const {
    static const std::string none;
    if (IsShop) return none;
    return MailInfo ? MailInfo->inDate : Receipt;
}

bool DbUserMail::GetReward() {
    // A second claim would grant the rewards again.
    if (IsRewarded.Value()) return false;
    // Receiving a post whose lines are not known would take it off the server for nothing.
    if (IsServerMail() && !MailInfo) return false;
    if (MailInfo && !PostService().Call(&IPostService::ReceivePostItem, MailInfo->inDate)) return false;

    IsRewarded.SetValue(true);
    const std::vector<DbReward> rewards = Rewards();
    CurrencyRules().Call(&ICurrencyRules::GetRewards, rewards);
    RewardToast().Call(&IRewardToast::ShowRewardToast, kRewardToastTextId, rewards);
    RewardedTime = ServerClock::Now();
    const auto dia = std::find_if(rewards.begin(), rewards.end(),
                                  [](const DbReward& line) { return line.currencyType == CurrencyType::Dia; });
    // The Dia log takes the amount held before the claim too, but never reads it.
    if (dia != rewards.end()) {
        CurrencyRules().Call(&ICurrencyRules::SetDiaLog, "우편 " + std::to_string(MailId) + " 보상",
                             platform::BigInteger(dia->count));
    }
    SaveTrigger().Call(&ISaveTrigger::ForceSave, FORCESAVE::GET_MAIL_REWARD);
    return true;
}

}  // namespace Data
