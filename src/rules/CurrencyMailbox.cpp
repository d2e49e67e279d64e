// The mailbox claims of CurrencyController.

#include <algorithm>
#include <set>
#include <string>

#include "core/ServerClock.h"
#include "engine/Log.h"
#include "rules/CurrencyController.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/WalletHooks.h"

namespace Controller {
namespace {

using Data::DbUserMail;

// Every entry of the mail box, in order.
template <class Visit>
void EachMail(Data::DbUserCurrency& wallet, Visit&& visit) {
    // The visitor gets the entry itself, so flags it sets stay in the wallet. It must not add or
    // remove mail, because the loop is walking the live list.
    for (const auto& field : wallet.Mail.Value()) visit(*field->Value());
}

}  // namespace

bool CurrencyController::CanGetAnyMailReward() const {
    const auto& mail = Wallet().Mail.Value();
    return std::any_of(mail.begin(), mail.end(), [](const auto& field) { return !field->Value()->IsRewarded.Value(); });
}

// Callers mark each mail as rewarded before passing it in; nothing here checks the flag, so a mail
// listed twice would be paid twice.
void CurrencyController::PayMail(const std::vector<DbUserMail*>& claimed) {
    std::vector<Data::DbReward> lines;
    for (const DbUserMail* mail : claimed) {
        const auto& rewards = mail->Rewards();
        lines.insert(lines.end(), rewards.begin(), rewards.end());
    }
    if (!lines.empty()) {
        GetRewards(lines);
        BigInteger dia;
        bool anyDia = false;
        for (const Data::DbReward& line : lines) {
            // Diamond lines are summed into one record: Dia 100, another currency 5 and Dia 50
            // give a single SetDiaLog of 150.
            if (line.currencyType != CurrencyType::Dia) continue;
            anyDia = true;
            dia += BigInteger(line.count);
        }
        // Without a diamond line the sum is 0, which SetDiaLog would book on the spent side, so
        // the call is skipped.
        if (anyDia) SetDiaLog(dia);
        Data::RewardToast().Call(&Data::IRewardToast::ShowRewardToast, kMailRewardToast, lines);
    }
    // One clock reading gives every mail of the claim the same time, including mails that carried
    // no lines.
    const platform::DateTime now = ServerClock::Now();
    for (DbUserMail* mail : claimed) mail->RewardedTime = now;
}

namespace {

// Tells whether anything was granted, not whether anything was claimed: mails without lines end up
// marked as rewarded, yet the result is false.
bool AnyLines(const std::vector<DbUserMail*>& claimed) {
    return std::any_of(claimed.begin(), claimed.end(), [](const DbUserMail* mail) { return !mail->Rewards().empty(); });
}

}  // namespace

bool CurrencyController::GetAllMailRewardLocal() {
    std::vector<DbUserMail*> claimed;
    EachMail(Wallet(), [&claimed](DbUserMail& mail) {
        // A saved server post whose content is not fetched yet is not local mail.
        if (mail.IsRewarded.Value() || mail.IsServerMail()) return;
        mail.IsRewarded.SetValue(true);
        claimed.push_back(&mail);
    });
    PayMail(claimed);
    WalletParts::Save().ForceSave("LOCAL_MAIL_REWARD");
    return AnyLines(claimed);
}

bool CurrencyController::GetAllMailRewardServer() {
    std::vector<DbUserMail*> claimed;
    std::set<std::string> received;
    EachMail(Wallet(), [&claimed, &received](DbUserMail& mail) {
        // Two entries sharing an inDate are one post: after the first is received, the second is
        // skipped and stays unclaimed.
        if (mail.IsRewarded.Value() || !mail.MailInfo || received.contains(mail.MailInfo->inDate)) return;
        // Paid only once the service has handed the post over, so a refusal pays nothing.
        if (!Data::PostService().Call(&Data::IPostService::ReceivePostItem, mail.MailInfo->inDate)) {
            engine::Log::Warning("Mail ", mail.Id, ": the service kept the post");
            return;
        }
        // Recorded only after success, so a refused post is not taken for a received one.
        received.insert(mail.MailInfo->inDate);
        mail.IsRewarded.SetValue(true);
        claimed.push_back(&mail);
    });
    // With nothing received there is nothing to pay or save; the local claim, by contrast, saves
    // every time.
    if (claimed.empty()) return false;
    PayMail(claimed);
    WalletParts::Save().ForceSave("SERVER_MAIL_REWARD_ALL");
    return AnyLines(claimed);
}

bool CurrencyController::GetAllMailReward() {
    // Both results are stored first, since joining the calls directly with || would skip the
    // server claim whenever the local one granted something.
    const bool local = GetAllMailRewardLocal();
    const bool server = GetAllMailRewardServer();
    return local || server;
}

void CurrencyController::DeleteAllRewardedMail() {
    EachMail(Wallet(), [](DbUserMail& mail) {
        if (mail.IsRewarded.Value()) mail.IsHide.SetValue(true);
    });
    WalletParts::Save().ForceSave("DELETE_ALL_REWARD_MAIL");
}

bool CurrencyController::HaveMail(std::int32_t id) const {
    const auto& mail = Wallet().Mail.Value();
    return std::any_of(mail.begin(), mail.end(), [id](const auto& field) { return field->Value()->Id == id; });
}

void CurrencyController::RemoveMails(const std::vector<std::int32_t>& ids) {
    Data::DbUserCurrency& wallet = Wallet();
    for (const std::int32_t id : ids) {
        // Looked up afresh for each id, because the previous removal changed the list. One id
        // removes at most the first match.
        const auto& mail = wallet.Mail.Value();
        const auto found =
            std::find_if(mail.begin(), mail.end(), [id](const auto& field) { return field->Value()->Id == id; });
        if (found != mail.end()) wallet.Mail.Remove(found->get());
    }
}

}  // namespace Controller
