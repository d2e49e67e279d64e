// Small payouts and charges of the wallet outside the shop: salaries, free passion, books,
// shelves and buffs, the guild cost, one-time codes and level points given back.
#include <algorithm>
#include <memory>
#include <utility>

#include "core/ServerClock.h"
#include "data/DbBook.h"
#include "data/DbPromotion.h"
#include "engine/Routine.h"
#include "engine/Scheduler.h"
#include "rules/CurrencyController.h"
#include "rules/DesignRow.h"
#include "rules/LevelController.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/DbUserLevel.h"
#include "userdata/LiveRow.h"
#include "userdata/PlayValue.h"

namespace Controller {
namespace {

using Data::CurrencyType;

constexpr std::int32_t kBookRewardTitle = 210218;

std::int32_t Promotion() { return Data::LiveRow<Data::DbUserLevel>("DbUserLevel").Promotion.Value(); }

// The pets and stones of n books, with their toast; one stone draw counts for every book.
void PayBooks(CurrencyController& wallet, const Data::DbBook& book, std::int32_t n) {
    std::vector<Data::DbReward> lines;
    for (const auto& [pet, copies] : book.GetPets(n)) {
        WalletParts::Items().Add(CurrencyType::Pet, pet, copies);
        lines.emplace_back(CurrencyType::Pet, copies, pet);
    }
    // Widened before multiplying, so a large draw times many books does not overflow 32 bits. A
    // draw of 7 for 30 books pays 210.
    const std::int64_t stones = std::int64_t{book.GetStoneCount()} * n;
    wallet.GetReward(CurrencyType::PetGrowthStone, stones, 0);
    lines.emplace_back(CurrencyType::PetGrowthStone, stones, 0);
    WalletParts::Screens().ShowRewardToast(kBookRewardTitle, lines);
}

// The wallet and the book are held by reference across the waits, so both must stay alive until
// the last chunk is paid.
engine::Routine BookPayout(CurrencyController& wallet, const Data::DbBook& book, std::int32_t count) {
    // Strictly greater, so the final payment is never empty: a count equal to the chunk goes out
    // at once without a wait, and one more book makes a second payment.
    while (count > CurrencyController::kBookChunk) {
        PayBooks(wallet, book, CurrencyController::kBookChunk);
        count -= CurrencyController::kBookChunk;
        co_await engine::WaitForSeconds(CurrencyController::kBookChunkSeconds);
    }
    PayBooks(wallet, book, count);
}

}  // namespace

bool CurrencyController::CanGetSalary(std::int32_t promotion) const {
    return !Wallet().Salaries.Have([promotion](std::int32_t paid) { return paid == promotion; });
}

bool CurrencyController::CanGetAnySalary() const {
    // Promotions count from 1, so a hero at promotion 0 has no salary to claim.
    for (std::int32_t promotion = 1; promotion <= Promotion(); ++promotion) {
        if (CanGetSalary(promotion)) return true;
    }
    return false;
}

std::int32_t CurrencyController::GetSalary(std::int32_t promotion) {
    if (promotion < 1 || promotion > Promotion() || !CanGetSalary(promotion)) return 0;
    Data::DbUserCurrency& wallet = Wallet();
    // CanGetSalary looks for this entry; without it the same salary could be claimed again.
    wallet.Salaries.Add(std::make_unique<Data::DbField<std::int32_t>>(promotion, wallet.Salaries.Id(), &wallet));
    const std::int32_t salary = DesignRow<Data::DbPromotion>(promotion).Salary;
    GetReward(CurrencyType::Dia, std::int64_t{salary}, 0);
    SetDiaLog(BigInteger(salary));
    return salary;
}

std::int32_t CurrencyController::GetAllSalaries() {
    std::int32_t paid = 0;
    // GetSalary returns 0 for promotions already paid, so they need no check here. At promotion 3
    // with 1 already paid, the salaries of 2 and 3 are added up.
    for (std::int32_t promotion = 1; promotion <= Promotion(); ++promotion) paid += GetSalary(promotion);
    return paid;
}

void CurrencyController::GetFreePassion() {
    Data::DbUserCurrency& wallet = Wallet();
    if (wallet.PassionLeftTime > 0) return;
    GetReward(CurrencyType::Passion, std::int64_t{Data::PlayValue(Data::PlayType::FreePassion)}, 0);
    wallet.PassionLeftTime = Data::DbUserCurrency::kPassionSeconds;
    // One reading of the clock serves both writes, so the two times agree.
    const platform::DateTime now = ServerClock::Now();
    wallet.SetLastPassionRewarded(now);
    wallet.SetPassion(now);
}

Data::DbUserAdBuff* CurrencyController::GetAdBuff(Data::AdBuffType type) const {
    // The pointer returned still belongs to the wallet's list, and null means no entry has this
    // type.
    for (const auto& element : Wallet().AdBuff.Value()) {
        if (element->Value()->AdBuffType == type) return element->Value().get();
    }
    return nullptr;
}

Data::DbUserBookshelf* CurrencyController::GetEmptyBookshelf() const {
    std::vector<Data::DbUserBookshelf*> shelves;
    for (const auto& element : Wallet().BookShelves.Value()) shelves.push_back(element->Value().get());
    // Sorted so that the free shelf with the lowest index wins, whatever the order of the stored
    // list.
    std::ranges::sort(shelves, {}, &Data::DbUserBookshelf::Index);
    for (Data::DbUserBookshelf* shelf : shelves) {
        // Index 0 stands for Bookshelf1 and index 2 for the value two above it, so the shelf
        // currencies must stay consecutive in the enum.
        const auto owned =
            static_cast<CurrencyType>(static_cast<std::int32_t>(CurrencyType::Bookshelf1) + shelf->Index);
        if (Wallet().Holds(owned) && !shelf->HaveBook.Value()) return shelf;
    }
    return nullptr;
}

void CurrencyController::GetReward(const Data::DbBook& book, std::int32_t count) {
    if (count <= 0) return;
    // Payment runs as a routine, so a large count is still being paid out after this returns.
    WalletParts::Scheduler().Start(BookPayout(*this, book, count));
}

bool CurrencyController::CheckCreateGuildCurrency(CurrencyType currency, std::int32_t cost) const {
    return HaveIt(currency, cost);
}

bool CurrencyController::TryCreateGuild(CurrencyType currency, std::int32_t cost) { return TryUse(currency, cost); }

void CurrencyController::CreateGuild(CurrencyType currency, std::int32_t cost,
                                     const std::function<void(std::function<void(bool)>)>& request,
                                     std::function<void(bool)> done) {
    // The cost is taken before the request goes out, so it cannot be spent elsewhere while the
    // answer is pending. If it cannot be paid, no request is made.
    if (!TryCreateGuild(currency, cost)) {
        if (done) done(false);
        return;
    }
    // The callback captures this wallet controller, which must still exist when the answer
    // arrives. A refund comes before done, so done already sees the restored balance.
    request([this, currency, cost, done = std::move(done)](bool made) {
        // A refund is no diamond income for the quests.
        if (!made) GetReward(currency, BigInteger(cost), 0, true);
        if (done) done(made);
    });
}

void CurrencyController::UseCoupon(const std::string& code) {
    if (CanUse(code)) Wallet().UsingCoupon.push_back(code);
    WalletParts::Save().ForceSave("USECOUPON");
}

bool CurrencyController::CanUse(const std::string& code) const {
    // The comparison is exact, so codes that differ only in letter case count as different.
    return std::ranges::find(Wallet().UsingCoupon, code) == Wallet().UsingCoupon.end();
}

void CurrencyController::ReturnLevelPoint(std::int32_t points) {
    GetReward(CurrencyType::LevelPoint, std::int64_t{points}, 0);
    // The quest receives the current total, not a difference, so the levels must already be taken
    // back when this is called for the return to show.
    WalletParts::Quests().SetQuest(Data::QuestType::CheckLevelPoint, LevelController::I().GetTotalLevelPointUse());
}

}  // namespace Controller
