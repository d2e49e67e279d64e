// Shop products, event packages and the daily benefit rewards of the wallet.
#include <algorithm>
#include <limits>
#include <memory>

#include "data/DbDropEventShop.h"
#include "data/DbInAppShop.h"
#include "data/DbInGameShop.h"
#include "data/DbPassShop.h"
#include "data/DbSVIP.h"
#include "data/DbVIP.h"
#include "engine/Log.h"
#include "rules/CurrencyController.h"
#include "rules/LevelController.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/LiveTableSources.h"

namespace Controller {
namespace {

using Data::CurrencyType;

constexpr std::int32_t kDailyRewardTitle = 216025;
// Added to the moment a package starts; the sum is the end time kept in EventPackageTime.
const platform::TimeSpan kEventPackageWindow(1, 0, 0, 0);

// Grants the lines in order, logging the diamonds among them.
void GrantLines(CurrencyController& wallet, const std::vector<Data::DbReward>& lines) {
    for (const Data::DbReward& line : lines) {
        wallet.GetReward(line.currencyType, line.count, line.id);
        if (line.currencyType == CurrencyType::Dia) wallet.SetDiaLog(platform::BigInteger(line.count));
    }
}

// Turns each text entry of the grade's Rewards into a reward line, in row order.
std::vector<Data::DbReward> SVipLines(std::int32_t grade) {
    std::vector<Data::DbReward> lines;
    for (const std::string& text : LevelController::SVipRow(grade).Rewards) lines.emplace_back(text);
    return lines;
}

// The VIP benefit is one line of diamonds, and its amount is the row's TicketCount.
Data::DbReward VipLine(std::int32_t grade) {
    return Data::DbReward(CurrencyType::Dia, LevelController::VipRow(grade).TicketCount, 0);
}

std::int32_t Grade() { return LevelController::I().GetCurrentVipGrade(); }

void RefuseStoreProduct(std::int32_t id) {
    engine::Log::Warning("Shop: product ", id, " is unavailable: this build has no payment service");
}

}  // namespace

// Products flagged as in-app are refused by Buy before their stock or price is looked at.
bool CurrencyController::IsAvailable(const Data::IDbShop& item) { return !item.IsInApp(); }

// Searches the wallet's counters one by one. The pointer leads to the wallet's own counter, so
// CountPurchase can raise it in place; null means that the product has no counter yet.
Data::DbUserBuying* CurrencyController::GetBuying(std::int32_t id) const {
    for (const auto& element : Wallet().Buy.Value()) {
        if (element->Value()->ItemId == id) return element->Value().get();
    }
    return nullptr;
}

std::int32_t CurrencyController::GetBuyCount(std::int32_t id) const {
    const Data::DbUserBuying* buying = GetBuying(id);
    return buying ? buying->BuyCnt : 0;
}

std::int32_t CurrencyController::CanBuyCount(const Data::IDbShop& item) const {
    return Data::WalletBuyCounts().CanBuyCount(item);
}

// The balance plays no part in this answer: a player who is short of money gets true here and is
// stopped by TryUse inside Buy. The overload for DbInGameShop does look at the balance.
bool CurrencyController::CanBuy(const Data::IDbShop& item) const { return IsAvailable(item) && CanBuyCount(item) > 0; }

std::int32_t CurrencyController::CanBuyCount(const Data::DbDropEventShop& item) const {
    return Data::WalletBuyCounts().CanBuyCount(item);
}

bool CurrencyController::CanBuy(const Data::DbDropEventShop& item) const { return CanBuyCount(item) > 0; }

bool CurrencyController::CanBuy(const Data::DbInGameShop& item) const {
    if (CanBuyCount(item) <= 0) return false;
    // Products priced in Ad or None have no balance to compare, so remaining stock alone decides.
    if (item.PriceType == CurrencyType::Ad || item.PriceType == CurrencyType::None) return true;
    return HaveIt(item.PriceType, item.Price);
}

void CurrencyController::SetBuyLog(std::int32_t id, std::int32_t count) { Wallet().BuyLog[id] += count; }

// The price climbs with each earlier purchase: a base of 100 with an increase of 50 costs 100 + 2
// * 50 = 200 after two purchases. The sum is made in 64 bits and capped at the 32-bit maximum, so
// a large count cannot wrap into a negative price.
std::int32_t CurrencyController::GetPrice(const Data::IDbShop& item) const {
    std::int64_t price = item.GetPrice();
    if (item.GetIncreasePrice() > 0) price += std::int64_t{GetBuyCount(item.GetId())} * item.GetIncreasePrice();
    return static_cast<std::int32_t>(std::min<std::int64_t>(price, std::numeric_limits<std::int32_t>::max()));
}

void CurrencyController::CountPurchase(std::int32_t id) {
    Data::DbUserCurrency& wallet = Wallet();
    if (Data::DbUserBuying* buying = GetBuying(id)) {
        ++buying->BuyCnt;
        // The count was raised inside the shared object, not through its field, so the list has to
        // be told of the change.
        wallet.Buy.ValueUpdated(id);
        return;
    }
    auto counter = std::make_shared<Data::DbUserBuying>(Data::DbUserBuying{.ItemId = id, .BuyCnt = 1});
    wallet.Buy.Add(
        std::make_unique<Data::DbField<std::shared_ptr<Data::DbUserBuying>>>(std::move(counter), 0, &wallet));
}

// Every refusal comes before the first change to the wallet, and TryUse is the last of them. After
// it the order is rewards, purchase counter, event package, log, followUp and save.
bool CurrencyController::Buy(const Data::IDbShop& item, const std::function<void()>& followUp) {
    if (!IsAvailable(item)) {
        RefuseStoreProduct(item.GetId());
        return false;
    }
    // A second tap on a sold-out product must not pay again.
    if (CanBuyCount(item) <= 0) return false;
    // Read once, before CountPurchase: the raised counter would make a product with an increasing
    // price dearer, and the log must show what was paid.
    const std::int32_t price = GetPrice(item);
    const CurrencyType priceType = item.GetPriceType();
    if (!TryUse(priceType, price)) return false;
    // Spending is logged as a negative amount; widening to 64 bits comes before the sign change.
    if (priceType == CurrencyType::Dia) SetDiaLog(platform::BigInteger(-std::int64_t{price}));
    GrantLines(*this, item.GetRewards());
    CountPurchase(item.GetId());
    // Runs after CountPurchase, so the remaining stock already includes this purchase. When the
    // last one is sold, the running window is removed and listeners are told once. The id stays in
    // EventPackages, which keeps StartEventPackage from opening the package again.
    if (item.GetCategory() == Data::ShopCategoryType::Unlock && CanBuyCount(item) <= 0 &&
        Wallet().EventPackageTime.erase(item.GetId()) > 0) {
        RaiseEventPackagesChanged();
    }
    SetBuyLog(item.GetId(), 1);
    // Runs before the save, so whatever it changes in the user data is there when ForceSave is
    // called.
    if (followUp) followUp();
    WalletParts::Save().ForceSave("PURCHASE");
    return true;
}

bool CurrencyController::Buy(const Data::DbPassShop& product) {
    RefuseStoreProduct(product.Id);
    return false;
}

// Follows the path of the other Buy, but the price is fixed, the currency is DropEventMoney and
// there is a single reward line.
bool CurrencyController::Buy(const Data::DbDropEventShop& item, const std::function<void()>& followUp) {
    if (!CanBuy(item)) return false;
    if (!TryUse(CurrencyType::DropEventMoney, item.Price)) return false;
    GetReward(item.RewardType, std::int64_t{item.RewardCount}, item.RewardId);
    if (item.RewardType == CurrencyType::Dia) SetDiaLog(platform::BigInteger(item.RewardCount));
    CountPurchase(item.Id);
    SetBuyLog(item.Id, 1);
    if (followUp) followUp();
    WalletParts::Save().ForceSave("PURCHASE_EVENT");
    return true;
}

// Looks for the Unlock product tied to exactly this stage and offers it unless it was started
// before. Nothing is recorded here: until StartEventPackage runs, the same stage offers it again.
void CurrencyController::CheckEventPackage(std::int32_t stage) {
    const Data::DbInAppShop* row = Data::DbInAppShop::Get([stage](const Data::DbInAppShop& product) {
        return product.Category == Data::ShopCategoryType::Unlock && product.UnlockStage == stage;
    });
    if (!row) return;
    const std::vector<std::int32_t>& opened = Wallet().EventPackages;
    if (std::ranges::find(opened, row->Id) != opened.end()) return;
    WalletParts::Screens().ShowOncePackage(*row);
}

void CurrencyController::StartEventPackage(platform::DateTime now, const Data::DbInAppShop& row) {
    Data::DbUserCurrency& wallet = Wallet();
    // A package starts once only. A second call leaves the first end time alone, so the window
    // cannot be prolonged.
    if (std::ranges::find(wallet.EventPackages, row.Id) != wallet.EventPackages.end()) return;
    wallet.EventPackages.push_back(row.Id);
    wallet.EventPackageTime[row.Id] = now + kEventPackageWindow;
    RaiseEventPackagesChanged();
}

void CurrencyController::RaiseEventPackagesChanged() { eventPackagesChanged.SetValue(true); }

// Pays each benefit the wallet holds and hands the lines of both to the callback for display. The
// callback also runs with an empty list when neither benefit is held, so it must cope with that.
void CurrencyController::VipDailyReward(const std::function<void(std::vector<Data::DbReward>)>& callback) {
    const std::int32_t grade = Grade();
    std::vector<Data::DbReward> combined;
    if (Wallet().Holds(CurrencyType::VipBenefit)) {
        const Data::DbReward line = VipLine(grade);
        combined.push_back(line);
        GetReward(line.currencyType, line.count, line.id);
    }
    if (Wallet().Holds(CurrencyType::SVipBenefit)) {
        const std::vector<Data::DbReward> lines = SVipLines(grade);
        combined.insert(combined.end(), lines.begin(), lines.end());
        GetRewards(lines);
    }
    if (callback) callback(std::move(combined));
}

void CurrencyController::PayDailyBenefits(const std::function<void(std::vector<Data::DbReward>)>& callback) {
    const bool due = dayDiff > 0;
    // Cleared before paying, so a second call, even one made from the callback, finds nothing due.
    // When no day has passed, the callback is not called at all.
    dayDiff = 0;
    if (due) VipDailyReward(callback);
}

// Pays the VIP line alone and shows it in a toast. It does not look at dayDiff, so each call pays
// while the benefit is held.
void CurrencyController::VipDailyReward() {
    if (!Wallet().Holds(CurrencyType::VipBenefit)) return;
    const Data::DbReward line = VipLine(Grade());
    GetReward(line.currencyType, line.count, line.id);
    WalletParts::Screens().ShowRewardToast(kDailyRewardTitle, {line});
}

void CurrencyController::SVipDailyReward() {
    if (!Wallet().Holds(CurrencyType::SVipBenefit)) return;
    const std::vector<Data::DbReward> lines = SVipLines(Grade());
    GetRewards(lines);
    WalletParts::Screens().ShowRewardToast(kDailyRewardTitle, lines);
}

}  // namespace Controller
