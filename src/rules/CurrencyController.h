#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/ControllerField.h"
#include "data/DbField.h"
#include "data/DbReward.h"
#include "data/Enums.h"
#include "engine/Event.h"
#include "platform/bigint/BigInteger.h"
#include "platform/time/DateTime.h"
#include "rules/WalletParts.h"

namespace Data {
class DbBook;
class DbDropEventShop;
class DbInAppShop;
class DbInGameShop;
class DbPassShop;
class DbStageReward;
class DbUserAdBuff;
class DbUserBookshelf;
class DbUserMail;
class DbUserCurrency;
class DbUserPass;
class IDbPass;
class IDbShop;
struct DbUserBuying;
}  // namespace Data

namespace Controller {

// A currency the operation does not handle; the message names it.
class NotDefinedCurrencyException : public std::runtime_error {
public:
    explicit NotDefinedCurrencyException(Data::CurrencyType currency);
};

// Every grant, spend and test of a currency, routed by its DbCurrency category to the wallet map
// that holds it or to the controller that owns the item; and the kill and offline rewards with
// the SVIP and VVIP bonuses. Amounts are exact: products are big integers, 32-bit holders
// saturate, and no grant or spend leaves a balance below zero.
class CurrencyController {
public:
    using BigInteger = platform::BigInteger;
    using CurrencyType = Data::CurrencyType;

    enum class OfflineRewardType { All = 0, Gold = 1, Exp = 2 };

    // Seconds of time away worth one unit block, and the kills a block counts as.
    static constexpr std::int64_t kOfflineBlockSeconds = 20;
    static constexpr std::int64_t kOfflineKillsPerBlock = 50;

    static CurrencyController& I();

    // Raised whenever an event package opens or closes.
    Data::ControllerField<bool> eventPackagesChanged{false};

    // A negative count lowers the amount; one that would take it below zero is refused and
    // logged, changing nothing.
    void GetReward(CurrencyType currency, std::int64_t count, std::int32_t id);
    void GetReward(CurrencyType currency, const BigInteger& count, std::int32_t id, bool doNotDiaQuest);
    void GetRewards(const std::vector<Data::DbReward>& rewards);

    // Ad and None cost nothing. False, changing nothing, when the balance is short.
    bool TryUse(CurrencyType currency, std::int32_t count);
    bool TryUse(CurrencyType currency, const BigInteger& count);
    bool HaveIt(CurrencyType currency, std::int64_t count) const;
    bool Have(CurrencyType currency) const;
    // An advertisement shown now would be skipped by spending an ad-skip ticket: one is held and
    // the ad removal is not owned.
    bool AdWouldSpendTicket() const;
    void ResetHave(CurrencyType currency);
    bool HaveCostume(std::int32_t costume) const;
    // Grants the costume won with a promotion; a promotion without one (costume id 0) grants nothing.
    void AddCostume(std::int32_t promotion);
    // Whether some advertisement buff is running.
    bool IsBuffAdWatching() const;

    Data::DbField<BigInteger>& GetMoneyModel(CurrencyType currency) const;
    Data::DbField<BigInteger>& GetStoneModel(CurrencyType currency) const;
    Data::DbField<std::int32_t>& GetTicketModel(CurrencyType currency) const;
    Data::DbField<std::int32_t>& GetEtcModel(CurrencyType currency) const;
    Data::DbField<std::int32_t>& GetBookModel(CurrencyType currency) const;

    // The growth stone of an equipment kind; NotDefinedEquipmentException for another kind.
    Data::DbField<BigInteger>& GetStoneModel(Data::EquipmentType type) const;
    BigInteger GetEquipGrowthStoneCount(Data::EquipmentType type) const;
    std::vector<Data::DbField<std::int32_t>*> GetAllBookModels() const;

    // Above 0 adds to the diamonds gained, otherwise minus it to the diamonds spent.
    void SetDiaLog(const BigInteger& toIncrease);

    // Whether product summonNumber of the kind can be paid: its diamond cost, or one ticket of
    // the kind per item drawn.
    bool CheckSummonCurrency(Data::SummonType type, SummonCurrency paidWith, std::int32_t summonNumber) const;
    // Pays and performs the summon; false, changing nothing, when it cannot be paid. The summon
    // level gains the product's diamond cost however it was paid.
    bool TrySummon(Data::SummonType type, SummonCurrency paidWith, std::int32_t summonNumber);

    // Follows the character level and the best stage with their passes, refreshes the soul
    // pass, and corrects the unspent level points to the character level minus the levels bought.
    void Init();

    // --- Shop products ---

    // This build has no payment service: a store product can be neither bought nor granted.
    static bool IsAvailable(const Data::IDbShop& item);
    // The product's counter of the current renewal period; none before its first purchase.
    Data::DbUserBuying* GetBuying(std::int32_t id) const;
    std::int32_t GetBuyCount(std::int32_t id) const;
    // Purchases left: 1 for a product without a limit, 0 for a costume already owned.
    std::int32_t CanBuyCount(const Data::IDbShop& item) const;
    // Purchases left and the product available.
    bool CanBuy(const Data::IDbShop& item) const;
    std::int32_t CanBuyCount(const Data::DbDropEventShop& item) const;
    bool CanBuy(const Data::DbDropEventShop& item) const;
    // Also the base price held; an advertisement price always is.
    bool CanBuy(const Data::DbInGameShop& item) const;
    void SetBuyLog(std::int32_t id, std::int32_t count);
    // Price + purchases this period x IncreasePrice.
    std::int32_t GetPrice(const Data::IDbShop& item) const;
    // Takes the price, grants the lines, counts the purchase, runs the follow-up and saves. False,
    // changing nothing, when the product is unavailable, sold out or its price is not held.
    bool Buy(const Data::IDbShop& item, const std::function<void()>& followUp = {});
    bool Buy(const Data::DbDropEventShop& item, const std::function<void()>& followUp = {});
    // A pass product is a store product: false, granting nothing, while there is no payment service.
    bool Buy(const Data::DbPassShop& product);
    // Offers the one-time package of the stage, once ever.
    void CheckEventPackage(std::int32_t stage);
    // Opens the package's 24-hour window; a package opened before stays as it is.
    void StartEventPackage(platform::DateTime now, const Data::DbInAppShop& row);
    // Tells the followers that a package window opened or closed.
    void RaiseEventPackagesChanged();

    // Calendar days found by the last day change whose daily benefits are not paid yet.
    std::int32_t dayDiff = 0;
    // Pays the VIP diamonds and the SVIP lines of the held benefits and hands over what was
    // granted (empty without a benefit).
    void VipDailyReward(const std::function<void(std::vector<Data::DbReward>)>& callback);
    // VipDailyReward once per day change: nothing while dayDiff is 0, which it then becomes.
    void PayDailyBenefits(const std::function<void(std::vector<Data::DbReward>)>& callback);
    // Today's VIP diamonds alone, with a toast; the SVIP lines alone.
    void VipDailyReward();
    void SVipDailyReward();

    // --- Passes ---

    Data::DbUserPass* GetPassInfo(Data::PassType type) const;
    void SetLevelPassProgress();
    void SetStagePassProgress();
    void AddSoulPassProgress();
    // Claims tier id of one track; only the next tier of the track, reached, and on the premium
    // track only with the tier's pass held. Anything else is ignored.
    void GetReward(Data::PassType passType, const Data::IDbPass& row, std::int32_t id, bool isFree);
    // Claims every reached tier up to the specific pass, with one toast of the summed lines.
    void GetAllPassRewards(Data::PassType passType, CurrencyType specific);
    // Where the last free claim stands within the specific pass: 0 before it, 256 past it.
    std::int32_t GetFreePassIndex(Data::PassType passType, CurrencyType specific) const;

    // --- Salaries, passion, books, buffs, guild cost, codes ---

    bool CanGetSalary(std::int32_t promotion) const;
    bool CanGetAnySalary() const;
    // Pays a reached promotion's salary once a day; 0 when taken today or not reached.
    std::int32_t GetSalary(std::int32_t promotion);
    std::int32_t GetAllSalaries();
    // The free passion, when its countdown has run out.
    void GetFreePassion();
    Data::DbUserAdBuff* GetAdBuff(Data::AdBuffType type) const;
    // The first owned shelf without a book.
    Data::DbUserBookshelf* GetEmptyBookshelf() const;
    // Opens the books: at most kBookChunk a step, kBookChunkSeconds apart, a toast each.
    void GetReward(const Data::DbBook& book, std::int32_t count);
    static constexpr std::int32_t kBookChunk = 1000;
    static constexpr float kBookChunkSeconds = 1.5F;
    // Whether the cost can be paid; a balance equal to it is enough.
    bool CheckCreateGuildCurrency(CurrencyType currency, std::int32_t cost) const;
    bool TryCreateGuild(CurrencyType currency, std::int32_t cost);
    // Charges the cost, then asks for the guild, and gives the cost back when that fails; done
    // hears whether a guild was made (false at once when the cost is not held).
    void CreateGuild(CurrencyType currency, std::int32_t cost,
                     const std::function<void(std::function<void(bool)>)>& request, std::function<void(bool)> done);
    void UseCoupon(const std::string& code);
    bool CanUse(const std::string& code) const;
    // Gives back the points of a level-point reset.
    void ReturnLevelPoint(std::int32_t points);

    // Kill rewards of the current stage: gold, then weapon stones, then accessory stones.
    void GetMonsterKillReward();
    BigInteger GetMonsterKillRewardGold(const Data::DbStageReward& row);
    // 0 when the roll fails.
    BigInteger GetMonsterKillRewardWGS(const Data::DbStageReward& row);
    BigInteger GetMonsterKillRewardAGS(const Data::DbStageReward& row);
    BigInteger SVipAddGold(const BigInteger& gold) const;
    BigInteger SVipAddExp(const BigInteger& exp) const;

    // Kill-equivalents of the time away: 50 per whole 20 seconds, 0 for a negative time,
    // saturating at the 32-bit maximum.
    static std::int32_t OfflineUnits(std::int64_t seconds);
    // The reward lines of time away, from the best stage; grants nothing.
    std::vector<Data::DbRewardBig> CalculateOfflineReward(std::int64_t seconds, OfflineRewardType type) const;
    // Grants the lines of that many minutes.
    void GetOfflineReward(std::int64_t minutes, OfflineRewardType type);
    std::vector<Data::DbRewardBig>& VVipAddOfflineReward(std::vector<Data::DbRewardBig>& lines) const;
    std::vector<Data::DbReward>& VVipAddDungeonReward(std::vector<Data::DbReward>& lines) const;

    // --- The mailbox (CurrencyMailbox.cpp). Local mail is the game's own (shop products); server
    // mail is a post of the backend, claimed only once the service has handed it over. ---
    // The title of the claims' reward toast.
    static constexpr std::int32_t kMailRewardToast = 210261;
    // Some mail, hidden or not, is unclaimed.
    bool CanGetAnyMailReward() const;
    // Claims every unclaimed local mail; true when it granted a line.
    bool GetAllMailRewardLocal();
    // Claims every unclaimed server post whose content is known, each received on the service
    // first: a refused post stays unclaimed and the others are paid once. True when it granted a
    // line.
    bool GetAllMailRewardServer();
    // Both claims, always both; true when either granted a line, so that a box holding only one
    // kind of mail is not reported as having nothing to claim.
    bool GetAllMailReward();
    // Hides every claimed mail; the entries stay.
    void DeleteAllRewardedMail();
    bool HaveMail(std::int32_t id) const;
    // Ids that are not there change nothing.
    void RemoveMails(const std::vector<std::int32_t>& ids);

private:
    // Grants the claimed lines together: one toast, one Dia record; then the claims' time.
    void PayMail(const std::vector<Data::DbUserMail*>& claimed);
    static Data::DbUserCurrency& Wallet();
    void CountPurchase(std::int32_t id);
    void ClaimPassTrack(Data::DbUserPass& pass, const Data::IDbPass& row, bool isFree);
    engine::Subscription levelWatch_;
    engine::Subscription stageWatch_;
    static Data::CurrencyCategoryType CategoryOf(CurrencyType currency);
    void Route(CurrencyType currency, std::int64_t count, std::int32_t id);
    BigInteger GrowthStoneRoll(const Data::DbStageReward& row, CurrencyType stone);
    BigInteger AddPercent(const BigInteger& amount, Data::CurrencyType benefit, bool exp) const;
};

}  // namespace Controller
