/*
 * Grants, spends and reports everything the wallet holds, and works out the rewards for kills and
 * time away. GetReward and TryUse look up a currency's category and pass the matching wallet field
 * to AddTo or Spend, which refuse a result below zero; what has no holder in the wallet goes
 * through Route to items, experience or costumes. Multiplications run in BigInteger and are
 * divided at the end, so large counts do not overflow and rounding happens late. Quests, items,
 * stats, summons and saving are reached through WalletParts.
 */
#include "rules/CurrencyController.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "core/EnumNames.h"
#include "data/DbCostume.h"
#include "data/DbCurrency.h"
#include "data/DbPromotion.h"
#include "core/Define.h"
#include "data/DbStageReward.h"
#include "data/DbSummonProduct.h"
#include "data/DbSVIP.h"
#include "data/DbVVIP.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "rules/DesignRow.h"
#include "rules/LevelController.h"
#include "rules/WalletParts.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/DbUserLevel.h"
#include "userdata/LiveRow.h"

namespace Controller {
namespace {

using platform::BigInteger;
using Data::CurrencyCategoryType;
using Data::CurrencyType;

// The offline draws scale the expected count by a factor from 0.8 to 1.2, in millionths.
constexpr std::int32_t kDrawLow = 800'000;
constexpr std::int32_t kDrawHigh = 1'200'000;
constexpr std::int64_t kDrawScale = 1'000'000;

// The limits are tested before the cast, so the cast only sees values that fit.
std::int32_t Saturate32(const BigInteger& value) {
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(static_cast<std::int64_t>(value));
}

std::int64_t Saturate64(const BigInteger& value) {
    if (value > std::numeric_limits<std::int64_t>::max()) return std::numeric_limits<std::int64_t>::max();
    if (value < std::numeric_limits<std::int64_t>::min()) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

// Uses find and throws, where operator[] would quietly create a zero balance for a currency the
// wallet does not have.
template <class T>
Data::DbField<T>& Entry(std::map<CurrencyType, Data::DbField<T>>& holder, CurrencyType currency) {
    const auto found = holder.find(currency);
    if (found == holder.end()) throw std::logic_error("The wallet has no entry for " + Utils::EnumToString(currency));
    return found->second;
}

void RefuseBelowZero(CurrencyType currency, const BigInteger& balance, const BigInteger& count) {
    engine::Log::Error("Refused ", count.ToString(), " ", Utils::EnumToString(currency), ": the balance ",
                       balance.ToString(), " cannot go below zero");
}

// One write of balance + count; refused when the result would be negative.
void AddTo(Data::DbField<BigInteger>& field, CurrencyType currency, const BigInteger& count) {
    // The sum is checked before it is written: 50 plus -80 is refused and the balance stays 50,
    // with no partial deduction.
    BigInteger sum = field.Value() + count;
    if (sum.Sign() < 0) return RefuseBelowZero(currency, field.Value(), count);
    field.SetValue(std::move(sum));
}

// The same for a 32-bit holder, which stops at its maximum.
void AddTo(Data::DbField<std::int32_t>& field, CurrencyType currency, const BigInteger& count) {
    // Adding in BigInteger keeps the 32-bit sum from overflowing. A balance 10 below the maximum
    // that is given 25 ends at the maximum, and the other 15 are lost with a warning.
    const BigInteger sum = BigInteger(field.Value()) + count;
    if (sum.Sign() < 0) return RefuseBelowZero(currency, BigInteger(field.Value()), count);
    if (sum > std::numeric_limits<std::int32_t>::max()) {
        engine::Log::Warning(Utils::EnumToString(currency), " stops at its maximum; ", count.ToString(), " asked");
    }
    field.SetValue(Saturate32(sum));
}

// Takes the cost only if the balance covers it in full, and otherwise leaves the field untouched.
// A cost of 0 succeeds.
template <class T>
bool Spend(Data::DbField<T>& field, const BigInteger& count) {
    // Subtracting a negative cost would raise the balance, so it is refused before the comparison,
    // which it would pass.
    if (count.Sign() < 0) {
        engine::Log::Error("Refused a negative cost of ", count.ToString());
        return false;
    }
    if (BigInteger(field.Value()) < count) return false;
    if constexpr (std::is_same_v<T, BigInteger>) {
        field.SetValue(field.Value() - count);
    } else {
        // The result lies between 0 and the old balance, so it fits the field's type again.
        field.SetValue(static_cast<T>(static_cast<std::int64_t>(BigInteger(field.Value()) - count)));
    }
    return true;
}

// These kinds are kept by the item store and need an id as well as a count.
bool IsItem(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::Weapon:
        case CurrencyType::Accessory:
        case CurrencyType::Skill:
        case CurrencyType::Pet:
        case CurrencyType::Necklace: return true;
        default: return false;
    }
}

std::int64_t Stat(Data::StatType type) { return WalletParts::Stats().GetStat(type); }

// base x the two percent stats, back over their neutral 100 x 100.
BigInteger Earned(const BigInteger& base, Data::StatType stage, Data::StatType ability) {
    // Both multiplications come before the division, to round down once at the end. A base of 200
    // with stats of 150 and 120 gives 200 * 150 * 120 / 10000 = 360.
    return base * Stat(stage) * Stat(ability) / 10'000;
}

// The bonus is rounded down by itself: 250 with 10 percent gives 275, while 9 with 10 percent
// stays 9.
BigInteger Percent(const BigInteger& amount, std::int32_t percent) { return amount + amount * percent / 100; }

Data::DbUserLevel& LevelRow() { return Data::LiveRow<Data::DbUserLevel>("DbUserLevel"); }

// The + 1 lets kDrawHigh itself be drawn.
std::int32_t Draw() { return engine::Random::Shared().Range(kDrawLow, kDrawHigh + 1); }

}  // namespace

NotDefinedCurrencyException::NotDefinedCurrencyException(Data::CurrencyType currency)
    : std::runtime_error(Utils::EnumToString(currency) + " is not defined in this function") {}

CurrencyController& CurrencyController::I() {
    static CurrencyController instance;
    return instance;
}

Data::DbUserCurrency& CurrencyController::Wallet() { return Data::DbUserCurrency::Wallet(); }

Data::CurrencyCategoryType CurrencyController::CategoryOf(CurrencyType currency) {
    return DesignRow<Data::DbCurrency>(currency).Category;
}

void CurrencyController::GetReward(CurrencyType currency, std::int64_t count, std::int32_t id) {
    // Time-away rewards count minutes and are granted through this overload only.
    switch (currency) {
        case CurrencyType::OfflineReward: return GetOfflineReward(count, OfflineRewardType::All);
        case CurrencyType::OfflineGold: return GetOfflineReward(count, OfflineRewardType::Gold);
        case CurrencyType::OfflineExp: return GetOfflineReward(count, OfflineRewardType::Exp);
        default: return GetReward(currency, BigInteger(count), id, false);
    }
}

void CurrencyController::GetReward(CurrencyType currency, const BigInteger& count, std::int32_t id,
                                   bool doNotDiaQuest) {
    // Diamonds gained count toward the Dia quests unless the caller opts out; negative and zero
    // counts do not. The quest count is cut to 32 bits, the credit below is not.
    if (currency == CurrencyType::Dia && count.Sign() > 0 && !doNotDiaQuest) {
        WalletParts::Quests().DoQuests(Data::QuestType::Dia, Saturate32(count));
    }
    Data::DbUserCurrency& wallet = Wallet();
    switch (CategoryOf(currency)) {
        case CurrencyCategoryType::Money: return AddTo(Entry(wallet.Money, currency), currency, count);
        case CurrencyCategoryType::Stone: return AddTo(Entry(wallet.Stones, currency), currency, count);
        case CurrencyCategoryType::Ticket: return AddTo(Entry(wallet.Tickets, currency), currency, count);
        case CurrencyCategoryType::Etc: return AddTo(Entry(wallet.Etc, currency), currency, count);
        case CurrencyCategoryType::Book: return AddTo(Entry(wallet.Books, currency), currency, count);
        case CurrencyCategoryType::Have:
            // A Have currency is a yes-or-no possession, so count is ignored and granting it twice
            // changes nothing in the flag.
            Entry(wallet.Have, currency).SetValue(true);
            if (currency == CurrencyType::AdSkip) WalletParts::Quests().DoQuests(Data::QuestType::CheckBuffAdWatch, 1);
            return;
        // Currencies without a holder in the wallet are handed on with the count cut to 64 bits.
        case CurrencyCategoryType::None: return Route(currency, Saturate64(count), id);
    }
    // Reached only by a category value that none of the cases names.
    throw NotDefinedCurrencyException(currency);
}

void CurrencyController::Route(CurrencyType currency, std::int64_t count, std::int32_t id) {
    if (IsItem(currency)) {
        // Items cannot be taken away here: a negative count is logged and dropped before the item
        // store sees it.
        if (count < 0) return RefuseBelowZero(currency, BigInteger(0), BigInteger(count));
        return WalletParts::Items().Add(currency, id, Saturate32(BigInteger(count)));
    }
    // Experience is a field of the level row, yet it goes through the same AddTo and so has the
    // same guard against a negative balance.
    if (currency == CurrencyType::Exp) return AddTo(LevelRow().Exp, currency, BigInteger(count));
    if (currency == CurrencyType::Costume) {
        Data::DbUserCurrency& wallet = Wallet();
        // A costume already owned is not listed twice, but its options are still applied below.
        if (!HaveCostume(id)) {
            wallet.Costumes.Add(std::make_unique<Data::DbField<std::int32_t>>(id, wallet.Costumes.Id(), &wallet));
        }
        for (const Data::StatType stat : DesignRow<Data::DbCostume>(id).Options) WalletParts::Stats().Apply(stat);
        return;
    }
    throw NotDefinedCurrencyException(currency);
}

// Lines are granted one by one in order. If one throws, those before it stay granted.
void CurrencyController::GetRewards(const std::vector<Data::DbReward>& rewards) {
    for (const Data::DbReward& line : rewards) GetReward(line.currencyType, line.count, line.id);
}

bool CurrencyController::TryUse(CurrencyType currency, std::int32_t count) {
    // These two take nothing from the wallet, so they succeed before any category lookup.
    if (currency == CurrencyType::Ad || currency == CurrencyType::None) return true;
    Data::DbUserCurrency& wallet = Wallet();
    switch (CategoryOf(currency)) {
        case CurrencyCategoryType::Money: return Spend(Entry(wallet.Money, currency), BigInteger(count));
        case CurrencyCategoryType::Stone: return Spend(Entry(wallet.Stones, currency), BigInteger(count));
        case CurrencyCategoryType::Ticket: return Spend(Entry(wallet.Tickets, currency), BigInteger(count));
        case CurrencyCategoryType::Etc: return Spend(Entry(wallet.Etc, currency), BigInteger(count));
        case CurrencyCategoryType::Book: return Spend(Entry(wallet.Books, currency), BigInteger(count));
        // Have flags and currencies without a holder cannot be spent, so asking for it throws
        // instead of answering false.
        default: throw NotDefinedCurrencyException(currency);
    }
}

// Only money and stones are held as BigInteger; a ticket, etc or book currency throws here and
// needs the 32-bit overload.
bool CurrencyController::TryUse(CurrencyType currency, const BigInteger& count) {
    Data::DbUserCurrency& wallet = Wallet();
    switch (CategoryOf(currency)) {
        case CurrencyCategoryType::Money: return Spend(Entry(wallet.Money, currency), count);
        case CurrencyCategoryType::Stone: return Spend(Entry(wallet.Stones, currency), count);
        default: throw NotDefinedCurrencyException(currency);
    }
}

bool CurrencyController::HaveIt(CurrencyType currency, std::int64_t count) const {
    Data::DbUserCurrency& wallet = Wallet();
    switch (CategoryOf(currency)) {
        case CurrencyCategoryType::Money: return Entry(wallet.Money, currency).Value() >= count;
        case CurrencyCategoryType::Stone: return Entry(wallet.Stones, currency).Value() >= count;
        case CurrencyCategoryType::Ticket: return Entry(wallet.Tickets, currency).Value() >= count;
        case CurrencyCategoryType::Etc: return Entry(wallet.Etc, currency).Value() >= count;
        case CurrencyCategoryType::Book: return Entry(wallet.Books, currency).Value() >= count;
        default: throw NotDefinedCurrencyException(currency);
    }
}

bool CurrencyController::Have(CurrencyType currency) const { return Entry(Wallet().Have, currency).Value(); }

// A ticket would go only when one is held and the AdSkip possession does not already cover the
// advertisement.
bool CurrencyController::AdWouldSpendTicket() const {
    return HaveIt(CurrencyType::AdSkipTicket, 1) && !Have(CurrencyType::AdSkip);
}

void CurrencyController::ResetHave(CurrencyType currency) { Entry(Wallet().Have, currency).SetValue(false); }

bool CurrencyController::HaveCostume(std::int32_t costume) const {
    return Wallet().Costumes.Have([costume](std::int32_t owned) { return owned == costume; });
}

void CurrencyController::AddCostume(std::int32_t promotion) {
    const std::int32_t costume = DesignRow<Data::DbPromotion>(promotion).CostumeId;
    // A CostumeId of 0 means the promotion brings no costume.
    if (costume == 0) return;
    // The grant applies the costume's options itself.
    GetReward(CurrencyType::Costume, 1, costume);
}

bool CurrencyController::IsBuffAdWatching() const {
    return Wallet().AdBuff.Have([](const std::shared_ptr<Data::DbUserAdBuff>& buff) { return buff->IsUsing.Value(); });
}

// This and the getters below return the live wallet field, not a copy, so callers can subscribe to
// its changes, as BadgeController does. A currency missing from that holder throws.
Data::DbField<BigInteger>& CurrencyController::GetMoneyModel(CurrencyType currency) const {
    return Entry(Wallet().Money, currency);
}
Data::DbField<BigInteger>& CurrencyController::GetStoneModel(CurrencyType currency) const {
    return Entry(Wallet().Stones, currency);
}
Data::DbField<std::int32_t>& CurrencyController::GetTicketModel(CurrencyType currency) const {
    return Entry(Wallet().Tickets, currency);
}
Data::DbField<std::int32_t>& CurrencyController::GetEtcModel(CurrencyType currency) const {
    return Entry(Wallet().Etc, currency);
}
Data::DbField<std::int32_t>& CurrencyController::GetBookModel(CurrencyType currency) const {
    return Entry(Wallet().Books, currency);
}

Data::DbField<BigInteger>& CurrencyController::GetStoneModel(Data::EquipmentType type) const {
    return GetStoneModel(Define::EquipmentToGrowthStone(type));
}

BigInteger CurrencyController::GetEquipGrowthStoneCount(Data::EquipmentType type) const {
    return GetStoneModel(type).Value();
}

// The pointers lead into the wallet's map. A std::map keeps its elements in place when others are
// inserted, so they hold as long as the entries themselves.
std::vector<Data::DbField<std::int32_t>*> CurrencyController::GetAllBookModels() const {
    std::vector<Data::DbField<std::int32_t>*> books;
    for (auto& [currency, field] : Wallet().Books) books.push_back(&field);
    return books;
}

// Only the running totals change here, not the balance, so callers pair this with a grant or a
// payment. Gains are passed as positive and uses as negative: -300 raises DiaUse by 300.
void CurrencyController::SetDiaLog(const BigInteger& toIncrease) {
    Data::DbUserCurrency& wallet = Wallet();
    if (toIncrease.Sign() > 0) {
        wallet.DiaGain += toIncrease;
    } else {
        wallet.DiaUse -= toIncrease;
    }
}

namespace {

// Turns a missing product into an exception, so the callers work with a row that exists.
const Data::DbSummonProduct& Product(Data::SummonType type, std::int32_t summonNumber) {
    if (const Data::DbSummonProduct* product = Data::DbSummonProduct::Get(type, summonNumber)) return *product;
    throw MissingDesignRowException("DbSummonProduct has no product " + std::to_string(summonNumber) + " of " +
                                    Utils::EnumToString(type));
}

CurrencyType PaidIn(Data::SummonType type, SummonCurrency paidWith) {
    return paidWith == SummonCurrency::Ticket ? Define::SummonTypeToTicket(type) : CurrencyType::Dia;
}

}  // namespace

bool CurrencyController::CheckSummonCurrency(Data::SummonType type, SummonCurrency paidWith,
                                             std::int32_t summonNumber) const {
    const Data::DbSummonProduct& product = Product(type, summonNumber);
    return HaveIt(PaidIn(type, paidWith), product.GetNeed(paidWith == SummonCurrency::Dia));
}

// The product is looked up before paying, so an unknown one throws with nothing spent. After that
// the payment is the only step that answers false.
bool CurrencyController::TrySummon(Data::SummonType type, SummonCurrency paidWith, std::int32_t summonNumber) {
    const Data::DbSummonProduct& product = Product(type, summonNumber);
    const bool isDia = paidWith == SummonCurrency::Dia;
    if (!TryUse(PaidIn(type, paidWith), product.GetNeed(isDia))) return false;
    // Negative, so that SetDiaLog books it as use. Ticket payments leave the diamond log alone.
    if (isDia) SetDiaLog(BigInteger(-product.Cost));
    ISummons& summons = WalletParts::Summons();
    summons.ShowResultPopup();
    // Summon experience is taken from Cost for ticket payments too.
    LevelController::I().AddSummonExp(type, product.Cost);
    summons.Draw(type, product.Counts, summonNumber, paidWith);
    // Saved after the payment, the experience and the draw, so that one save covers all three.
    WalletParts::Save().ForceSave("SUMMON");
    return true;
}

void CurrencyController::Init() {
    Data::DbUserLevel& level = LevelRow();
    // Assigning to the member replaces the subscription of an earlier Init, so the handlers do not
    // pile up.
    levelWatch_ = level.Level.ValueChanged.Subscribe([this](auto&&...) { SetLevelPassProgress(); });
    stageWatch_ = level.MaxStage.ValueChanged.Subscribe([this](auto&&...) { SetStagePassProgress(); });
    // The watches report later changes only, so the present level and stage are entered once by
    // hand.
    SetLevelPassProgress();
    SetStagePassProgress();
    if (Data::DbUserPass* soul = GetPassInfo(Data::PassType::SoulPass)) soul->SetGetCondition();
    // Grants the difference that LevelController reports as an ordinary reward, so the balance
    // check in AddTo applies to it.
    GetReward(CurrencyType::LevelPoint, std::int64_t{LevelController::I().GetLevelPointDiff()}, 0);
}

// A kill pays gold each time, while weapon and accessory stones each have a roll of their own, so
// one kill may give both, one or neither.
void CurrencyController::GetMonsterKillReward() {
    const auto& row = DesignRow<Data::DbStageReward>(LevelRow().Stage.Value());
    GetMonsterKillRewardGold(row);
    GetMonsterKillRewardWGS(row);
    GetMonsterKillRewardAGS(row);
}

// The SVip bonus goes on top of the two gold stats. The credit, the reward log and the return
// value all use this final amount.
BigInteger CurrencyController::GetMonsterKillRewardGold(const Data::DbStageReward& row) {
    const BigInteger gold =
        SVipAddGold(Earned(BigInteger(row.Gold), Data::StatType::StageGoldEarn, Data::StatType::AbilityGoldEarn));
    AddTo(Entry(Wallet().Money, CurrencyType::Gold), CurrencyType::Gold, gold);
    WalletParts::Rewards().Log(CurrencyType::Gold, gold, -1);
    return gold;
}

BigInteger CurrencyController::GetMonsterKillRewardWGS(const Data::DbStageReward& row) {
    return GrowthStoneRoll(row, CurrencyType::WeaponGrowthStone);
}

BigInteger CurrencyController::GetMonsterKillRewardAGS(const Data::DbStageReward& row) {
    return GrowthStoneRoll(row, CurrencyType::AccessoryGrowthStone);
}

BigInteger CurrencyController::GrowthStoneRoll(const Data::DbStageReward& row, CurrencyType stone) {
    // A probability of 30 pays on the rolls 0 to 29; 0 never pays and 100 pays each time.
    if (engine::Random::Shared().Range(0, 100) >= row.GrowthStoneProbability) return BigInteger(0);
    // The stat is a percentage with 100 as neutral: 10 stones at 150 become 15.
    const BigInteger stones = BigInteger(row.GrowthStone) * Stat(Data::StatType::StageGrowthEarn) / 100;
    AddTo(Entry(Wallet().Stones, stone), stone, stones);
    WalletParts::Rewards().Log(stone, stones, -1);
    return stones;
}

// Without the benefit the amount comes back unchanged, and the VIP grade and its row are not
// looked up.
BigInteger CurrencyController::SVipAddGold(const BigInteger& gold) const {
    if (!Wallet().Holds(CurrencyType::SVipBenefit)) return gold;
    return Percent(gold, LevelController::SVipRow(LevelController::I().GetCurrentVipGrade()).Gold);
}

BigInteger CurrencyController::SVipAddExp(const BigInteger& exp) const {
    if (!Wallet().Holds(CurrencyType::SVipBenefit)) return exp;
    return Percent(exp, LevelController::SVipRow(LevelController::I().GetCurrentVipGrade()).Exp);
}

std::int32_t CurrencyController::OfflineUnits(std::int64_t seconds) {
    if (seconds <= 0) return 0;
    // The first division drops an unfinished block, so two and a half blocks count as two. The
    // product is formed in BigInteger and stops at the 32-bit maximum.
    return Saturate32(BigInteger(seconds / kOfflineBlockSeconds) * kOfflineKillsPerBlock);
}

std::vector<Data::DbRewardBig> CurrencyController::CalculateOfflineReward(std::int64_t seconds,
                                                                           OfflineRewardType type) const {
    using Data::StatType;
    // Time away is paid by the highest stage reached, not the current one. A player at stage 0
    // uses the row of stage 1.
    const auto& row = DesignRow<Data::DbStageReward>(std::max(LevelRow().MaxStage.Value(), 1));
    const BigInteger units(OfflineUnits(seconds));
    std::vector<Data::DbRewardBig> lines;
    if (type != OfflineRewardType::Exp) {
        lines.emplace_back(CurrencyType::Gold,
                           Earned(row.Gold * units, StatType::StageGoldEarn, StatType::AbilityGoldEarn), 0);
    }
    // The early returns shape the result: Gold ends here with one line, Exp skipped the gold and
    // ends after its own line, and All goes on to stones and items.
    if (type == OfflineRewardType::Gold) return lines;
    lines.emplace_back(CurrencyType::Exp, Earned(row.Exp * units, StatType::StageExpEarn, StatType::AbilityExpEarn), 0);
    if (type == OfflineRewardType::Exp) return lines;
    // Expected successful rolls x a 0.8 to 1.2 draw x the stones of one roll.
    const BigInteger rolls = units * row.GrowthStoneProbability;
    const BigInteger perRoll = BigInteger(row.GrowthStone) * Stat(StatType::StageGrowthEarn);
    for (const CurrencyType stone : {CurrencyType::WeaponGrowthStone, CurrencyType::AccessoryGrowthStone}) {
        // The divisor removes the draw's scale, the percent of the probability and the percent of
        // the stat. With 1000 units, probability 30, 10 stones, stat 150 and a draw of 1,100,000
        // the result is 30000 * 1,100,000 * 1500 / 10,000,000,000 = 4950. Each stone has its own
        // draw.
        lines.emplace_back(stone, rolls * Draw() * perRoll / (kDrawScale * 100 * 100), 0);
    }
    const auto items = [&](CurrencyType kind, std::int32_t probability, const std::vector<std::int32_t>& ids) {
        // Besides having nothing to give, an empty list would make share 0 and the division below
        // fail.
        if (ids.empty()) return;
        const BigInteger expected = units * probability;
        // Splits the expected count evenly over the ids. With 1000 units, probability 5, four ids
        // and a draw of 1,000,000, each id gets 5000 * 1,000,000 / 400,000,000 = 12.5, cut to 12.
        const std::int64_t share = kDrawScale * 100 * static_cast<std::int64_t>(ids.size());
        for (const std::int32_t id : ids) {
            BigInteger count = expected * Draw() / share;
            // A share rounded down to 0 adds no line, so short absences may bring no items.
            if (count.Sign() > 0) lines.emplace_back(kind, std::move(count), id);
        }
    };
    items(CurrencyType::Weapon, row.WeaponProbability, row.Weapons);
    items(CurrencyType::Accessory, row.AccessoryProbability, row.Accessories);
    return lines;
}

void CurrencyController::GetOfflineReward(std::int64_t minutes, OfflineRewardType type) {
    // The minutes are multiplied in BigInteger and then cut to 64 bits, since a very large count
    // would overflow as std::int64_t.
    const std::int64_t seconds = Saturate64(BigInteger(minutes) * 60);
    for (const Data::DbRewardBig& line : CalculateOfflineReward(seconds, type)) {
        // Calls the BigInteger overload, which keeps large counts whole and does not lead back
        // into this method.
        GetReward(line.currencyType, line.count, line.id, false);
    }
}

// Changes the caller's lines in place and returns the same vector. Gold, experience and growth
// stones grow by the percentage; item lines keep their count.
std::vector<Data::DbRewardBig>& CurrencyController::VVipAddOfflineReward(std::vector<Data::DbRewardBig>& lines) const {
    if (!Wallet().Holds(CurrencyType::VVipBenefit)) return lines;
    const std::int32_t bonus = LevelController::VVipRow(LevelController::I().GetCurrentVipGrade()).OfflineReward;
    for (Data::DbRewardBig& line : lines) {
        switch (line.currencyType) {
            case CurrencyType::Gold:
            case CurrencyType::WeaponGrowthStone:
            case CurrencyType::AccessoryGrowthStone:
            case CurrencyType::Exp: line.count = Percent(line.count, bonus); break;
            default: break;
        }
    }
    return lines;
}

std::vector<Data::DbReward>& CurrencyController::VVipAddDungeonReward(std::vector<Data::DbReward>& lines) const {
    const std::int32_t grade = LevelController::I().GetCurrentVipGrade();
    if (!Wallet().Holds(CurrencyType::VVipBenefit)) return lines;
    const Data::DbVVIP& row = LevelController::VVipRow(grade);
    for (Data::DbReward& line : lines) {
        // The books are recognised by their numeric range, so the enum must keep NormalBook1 to
        // SealedBook4 together; a currency placed between them would get the book bonus too.
        const auto kind = static_cast<std::int32_t>(line.currencyType);
        if (line.currencyType == CurrencyType::AwakeningStone || line.currencyType == CurrencyType::SkillGrowthStone) {
            line.count = Saturate64(Percent(BigInteger(line.count), row.DungeonReward));
        } else if (kind >= static_cast<std::int32_t>(CurrencyType::NormalBook1) &&
                   kind <= static_cast<std::int32_t>(CurrencyType::SealedBook4)) {
            // Books get a fixed number on top, not a percentage: 2 books with a BookReward of 1
            // become 3.
            line.count = Saturate64(BigInteger(line.count) + row.BookReward);
        }
    }
    return lines;
}

}  // namespace Controller
