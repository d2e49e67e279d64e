#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "data/ControllerField.h"
#include "data/DbField.h"
#include "data/DbReward.h"
#include "data/Enums.h"
#include "platform/bigint/BigInteger.h"
#include "rules/WalletParts.h"

namespace Data {
class DbStageReward;
class DbUserMail;
class DbUserCurrency;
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

    // Corrects the unspent level points to the character level minus the levels bought.
    void Init();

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
    // Both claims, always both; true only when both granted a line.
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
    static Data::CurrencyCategoryType CategoryOf(CurrencyType currency);
    void Route(CurrencyType currency, std::int64_t count, std::int32_t id);
    BigInteger GrowthStoneRoll(const Data::DbStageReward& row, CurrencyType stone);
    BigInteger AddPercent(const BigInteger& amount, Data::CurrencyType benefit, bool exp) const;
};

}  // namespace Controller
