// The mail and coupon requests of BackendManager.

#include "engine/Log.h"
#include "services/BackendManager.h"
#include "services/ErrorToast.h"
#include "services/ReplyText.h"
#include "userdata/DbUserCurrency.h"

namespace Managers {
namespace {

using platform::backend::ServiceReply;
using platform::json::Value;

// The entry is parsed for the log alone. One that cannot be parsed gives a warning and does not
// change what ReceivePostItem returns.
void LogReceived(const Value& entry, bool countRequired) {
    const auto item = ReceiveItem::Parse(entry, countRequired);
    if (item) {
        engine::Log::Info(item->ToString());
    } else {
        engine::Log::Warning("Mail: ", item.error());
    }
}

}  // namespace

engine::Routine BackendManager::CheckMail() {
    GetPostListAdmin();
    co_return;
}

void BackendManager::GetPostListAdmin() {
    Data::DbUserCurrency& wallet = Data::DbUserCurrency::Wallet();
    // Runs before the request, and so also when the list cannot be read.
    wallet.CheckMail();
    const ServiceReply reply = social().GetPostList(kMailLimit);
    if (!reply.ok()) {
        engine::Log::Info("===> 메일 없어 : ", Described(reply));
        return;
    }
    engine::Log::Info("===> 어드민 메일 도착 : ", Body(reply));
    ServerLists::I().UpdateMailList(reply.body, Data::PostType::Admin);
    engine::Log::Info("Mail: ", wallet.Mail.Count(), " in the mail box");
}

bool BackendManager::ReceivePostItem(const std::string& postIndate) {
    const ServiceReply reply = social().ReceivePost(postIndate);
    if (!reply.ok()) {
        engine::Log::Error("우편 수령중 에러가 발생했습니다. : ", Described(reply));
        // The service's refusal is the player's to see.
        CheckErrorStatus(reply);
        return false;
    }
    // Held in a local so that the list outlives the loop walking its items.
    const Value items = ListOf(reply, "postItems");
    for (const Value& entry : items.GetItems()) LogReceived(entry, true);
    return true;
}

// An empty vector differs from none: the service accepted the code, but no line of it was usable.
// Of three lines, one unreadable and one naming an unknown item, the result holds one reward.
std::optional<std::vector<Data::DbReward>> BackendManager::UseCoupon(const std::string& coupon) {
    const ServiceReply reply = social().UseCoupon(coupon);
    if (!reply.ok()) {
        engine::Log::Error("쿠폰 실패. : ", Described(reply));
        // An unknown code has its own toast; a used or expired one is the service's refusal.
        if (reply.status == 404) {
            // CheckErrorStatus is left out of this branch because it would add the generic toast
            // to this one.
            ErrorToast().Call(&IErrorToast::Show, kUnknownCouponToast);
        } else {
            CheckErrorStatus(reply);
        }
        return std::nullopt;
    }
    // The uuid belongs to the whole coupon and is passed to each item. A reply without it is still
    // worked through, since the code has been accepted by then.
    const std::string uuid = TextMember(reply.body, "uuid").value_or("");
    std::vector<Data::DbReward> rewards;
    const Value items = ListOf(reply, "itemObject");
    for (const Value& entry : items.GetItems()) {
        const auto item = CouponItem::Parse(entry, uuid);
        // A line that cannot be parsed and an item that yields no reward both leave this empty, so
        // one branch below handles the two.
        const auto reward = item ? item->ToReward() : std::nullopt;
        if (!reward) {
            engine::Log::Error("쿠폰 실패. : an item names no reward: ", platform::json::Serialize(entry));
            continue;
        }
        // Skips this line only; the coupon's other rewards are still returned.
        if (!KnownItem(*reward, "coupon")) continue;
        rewards.push_back(*reward);
    }
    return rewards;
}

}  // namespace Managers
