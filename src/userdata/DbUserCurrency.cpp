/*
 * Builds the wallet row from the save, fills it up from the design tables and keeps its timed
 * parts current. New and loaded rows both pass through Complete, which adds what is lacking and
 * leaves held values alone. After a load the Set methods and CheckMail bring passes, shelves,
 * buffs, the passion timer and the mail counter up to date. HandleDayDiff runs the periodic
 * resets, measured from a date kept in the snapshot, and CheckPassSeason serves both the day
 * change and SetPass.
 */
#include "userdata/DbUserCurrency.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <unordered_set>

#include "core/Define.h"
#include "data/DbAdBuff.h"
#include "data/DbCurrency.h"
#include "data/DbInAppShop.h"
#include "data/DbInGameShop.h"
#include "data/DbPassShop.h"
#include "data/DictionaryConverter.h"
#include "userdata/CurrencyRules.h"
#include "userdata/PlayValue.h"
#include "userdata/SnapshotHooks.h"

namespace Data {
namespace {

// One shared entry per saved record; entries with observable fields bind them to the wallet.
template <class Entry, class Saved>
std::vector<std::shared_ptr<Entry>> MakeEntries(const std::vector<Saved>& saved, DbUserModelBase* wallet) {
    std::vector<std::shared_ptr<Entry>> entries;
    entries.reserve(saved.size());
    for (const Saved& values : saved) {
        // Entries with a constructor taking the wallet get it passed on; DbUserBuying has none and
        // is simply copied from the saved value.
        if constexpr (std::is_constructible_v<Entry, const Saved&, DbUserModelBase*>) {
            entries.push_back(std::make_shared<Entry>(values, wallet));
        } else {
            entries.push_back(std::make_shared<Entry>(values));
        }
    }
    return entries;
}

// An entry field bound to the wallet row, as pass and buff entries are made.
template <class Entry>
auto BoundEntry(std::shared_ptr<Entry> entry, DbUserModelBase* wallet) {
    return std::make_unique<DbField<std::shared_ptr<Entry>>>(std::move(entry), 0, wallet);
}

// The first element whose entry passes; none when none does.
template <class Entry, class Predicate>
const DbField<std::shared_ptr<Entry>>* FindElement(const DbFieldList<std::shared_ptr<Entry>>& list, Predicate predicate) {
    // The result points at the list's own element, so it must not be used once that element is
    // removed.
    for (const auto& element : list.Value()) {
        if (predicate(*element->Value())) return element.get();
    }
    return nullptr;
}

std::vector<std::int32_t> WithoutRepeats(const std::vector<std::int32_t>& ids) {
    std::vector<std::int32_t> kept;
    std::unordered_set<std::int32_t> seen;
    for (const std::int32_t id : ids) {
        // insert reports false for an id seen before, so the first occurrence keeps its place: 5,
        // 3, 5 becomes 5, 3.
        if (seen.insert(id).second) kept.push_back(id);
    }
    return kept;
}

// How a purchase counter renews: by the in-app product first, else the in-game one; none for an
// item in neither table, whose counter is never reset.
std::optional<RenewalType> RenewalOf(std::int32_t itemId) {
    if (const DbInAppShop* product = DbInAppShop::Get(itemId)) return product->RenewalInterval;
    if (const DbInGameShop* product = DbInGameShop::Get(itemId)) return product->RenewalInterval;
    return std::nullopt;
}

bool HasSeasons(const DbPassShop& shop) {
    return shop.Condition == PassCondition::CheckDate || shop.Condition == PassCondition::LimitDate;
}

}  // namespace

DbUserCurrency::DbUserCurrency(std::int32_t id, const Values& v)
    : DbUserModel(id),
      Money(DictionaryConverter::NormalToField(v.Money, id, this)),
      DiaUse(v.DiaUse),
      DiaGain(v.DiaGain),
      BuyLog(v.BuyLog),
      Stones(DictionaryConverter::NormalToField(v.Stones, id, this)),
      Tickets(DictionaryConverter::NormalToField(v.Tickets, id, this)),
      Books(DictionaryConverter::NormalToField(v.Books, id, this)),
      Have(DictionaryConverter::NormalToField(v.Have, id, this)),
      Etc(DictionaryConverter::NormalToField(v.Etc, id, this)),
      Costumes(WithoutRepeats(v.Costumes), id, this),
      UsingCoupon(v.UsingCoupon),
      Buy(MakeEntries<DbUserBuying>(v.Buy, this), id, this),
      BookShelves(MakeEntries<DbUserBookshelf>(v.BookShelves, this), id, this),
      Pass(MakeEntries<DbUserPass>(v.Pass, this), id, this),
      AdBuff(MakeEntries<DbUserAdBuff>(v.AdBuff, this), id, this),
      Salaries(v.Salaries, id, this),
      Mail(MakeEntries<DbUserMail>(v.Mail, this), id, this),
      EventPackages(v.EventPackages),
      EventPackageTime(v.EventPackageTime),
      LastPassionRewardedTime(v.LastPassionRewardedTime) {}

DbUserCurrency::Rows DbUserCurrency::GetInitials() {
    Rows rows = OneRow(0, Values{});
    rows.front()->Complete();
    return rows;
}

DbUserCurrency::Rows DbUserCurrency::AdjustDataModification(Rows saved) {
    for (const auto& row : saved) row->Complete();
    return saved;
}

void DbUserCurrency::Complete() {
    // Both steps skip what the row already holds, so running this again on a complete row adds
    // nothing.
    DbCurrency::ForEach([this](const DbCurrency& currency) { AddCurrency(currency); });
    for (std::int32_t index = 0; index < kShelfCount; ++index) AddShelf(index);
}

void DbUserCurrency::AddCurrency(const DbCurrency& currency) {
    const CurrencyType type = currency.Id;
    const std::int32_t start = currency.InitialValue;
    switch (currency.Category) {
        // try_emplace leaves an existing key untouched, so a saved amount stays even when the
        // design's starting value differs. The same holds for the other categories.
        case CurrencyCategoryType::Money: Money.try_emplace(type, platform::BigInteger(start), Id(), this); return;
        case CurrencyCategoryType::Stone: Stones.try_emplace(type, platform::BigInteger(start), Id(), this); return;
        case CurrencyCategoryType::Ticket: Tickets.try_emplace(type, start, Id(), this); return;
        case CurrencyCategoryType::Book: Books.try_emplace(type, start, Id(), this); return;
        case CurrencyCategoryType::Etc: Etc.try_emplace(type, start, Id(), this); return;
        // The flag starts set only for a starting value of exactly 1.
        case CurrencyCategoryType::Have: Have.try_emplace(type, start == 1, Id(), this); return;
        case CurrencyCategoryType::None: return;
    }
    // Reached only by a category outside the cases above, since each of them returns.
    throw std::out_of_range("DbCurrency " + Utils::EnumToString(type) + " has the unknown category " +
                            Utils::EnumToString(currency.Category));
}

void DbUserCurrency::AddShelf(std::int32_t index) {
    // Shelves are matched by Index, not by position: a save holding shelves 0 and 2 gets shelf 1
    // appended, in the order 0, 2, 1.
    if (FindElement(BookShelves, [index](const DbUserBookshelf& shelf) { return shelf.Index == index; })) return;
    const DbUserBookshelf::Values empty{.Index = index};
    BookShelves.Add(BoundEntry(std::make_shared<DbUserBookshelf>(empty, this), this));
}

void DbUserCurrency::HandleDayDiff(platform::DateTime now, int) {
    Utils::Seam<ISnapshotDates>& dates = SnapshotDates();
    // Read before the new date is stamped; the day, month and week tests all compare against this
    // old value.
    const platform::DateTime prev = dates.Call(&ISnapshotDates::CurrencyResetDate);
    const int days = Define::GetDayDiff(prev, now);
    const bool newMonth = Define::GetMonthDiff(prev, now) > 0;
    const bool newWeek = Define::IsWeekDiff(prev, now, days, DayOfWeek::Monday);
    // Stamped before any reset: a pass reset below saves locally, and that save runs this day
    // change again, which must find no new day rather than charge and reset a second time.
    dates.Call(&ISnapshotDates::SetCurrencyResetDate, now);

    // Offers end at a point in time rather than at a day change, so they are checked on every
    // call.
    DropEndedEventPackages(now);
    if (days > 0) {
        ChargeTickets(days);
        ResetBuying(RenewalType::Daily);
        Salaries.SetValue({});
        CheckPassSeason(now);
        for (const auto& buff : AdBuff.Value()) buff->Value()->UseCount = 0;
    }
    if (newMonth) ResetBuying(RenewalType::Monthly);
    if (newWeek) ResetBuying(RenewalType::Weekly);
}

void DbUserCurrency::DropEndedEventPackages(platform::DateTime now) {
    // The ids are copied first and each is looked up again, because the hook called inside the
    // loop may change the map. An offer ending exactly now is kept until a later call.
    std::vector<std::int32_t> ids;
    for (const auto& [id, end] : EventPackageTime) ids.push_back(id);
    for (const std::int32_t id : ids) {
        const auto offer = EventPackageTime.find(id);
        if (offer == EventPackageTime.end() || !(offer->second < now)) continue;
        EventPackageTime.erase(offer);
        CurrencyRules().Call(&ICurrencyRules::EventPackagesChanged);
    }
}

void DbUserCurrency::ChargeTickets(int days) {
    const std::int64_t maxCharging = PlayValue(PlayType::DungeonTicketMaxCharging);
    const std::int64_t charging = PlayValue(PlayType::DungeonTicketCharging);
    const std::int64_t maxHave = PlayValue(PlayType::DungeonTicketMaxHave);
    // Days away add up, but only to the charging cap. With 2 a day, a cap of 6 and a holding limit
    // of 8, four days give min(6, 8) = 6, and a ticket count of 3 then becomes min(8, 9) = 8.
    const std::int64_t charge = std::min(maxCharging, charging * days);
    for (auto& [type, ticket] : Tickets) {
        const DbCurrency* design = DbCurrency::Get(type);
        // Tickets whose design starts them at 0 are left out of charging. A count of 9 is still
        // charged; 10 is not.
        if (!design || design->InitialValue == 0 || ticket.Value() > kMaxChargedTicket) continue;
        ticket.SetValue(static_cast<std::int32_t>(std::min(maxHave, ticket.Value() + charge)));
    }
}

void DbUserCurrency::ResetBuying(RenewalType renewal) {
    for (const auto& element : Buy.Value()) {
        DbUserBuying& counter = *element->Value();
        // An item without a renewal type yields an empty optional, which equals no renewal, so its
        // count stays. The entry itself remains in the list with a count of 0.
        if (RenewalOf(counter.ItemId) == renewal) counter.BuyCnt = 0;
    }
}

void DbUserCurrency::CheckPassSeason(platform::DateTime now) {
    // A reset saves locally, and nothing guarantees the list is left alone meanwhile.
    for (std::size_t i = 0; i < Pass.Count(); ++i) {
        // Copying the shared pointer keeps the pass alive through the reset even if its element
        // leaves the list.
        const std::shared_ptr<DbUserPass> pass = Pass.Value()[i]->Value();
        const auto kind = static_cast<std::int32_t>(pass->PassType);
        DbPassShop* shop =
            DbPassShop::Get([kind](const DbPassShop& row) { return static_cast<std::int32_t>(row.PassType) == kind; });
        if (!shop || !HasSeasons(*shop)) continue;
        // Only dated products follow the soul pass seasons; moving a product counted in periods
        // would overwrite it with the running soul season.
        if (shop->Condition == PassCondition::LimitDate) shop->ChangeCurrentSeason(now);
        const std::int32_t season = shop->GetCurrentSeason(now);
        if (pass->Season.Value() == season) continue;
        // Comes before Reset because a dated product's purchase is looked up by the old season,
        // which Reset replaces.
        DropPassPurchase(*shop, *pass);
        pass->Reset(season);
    }
}

void DbUserCurrency::DropPassPurchase(const DbPassShop& shop, const DbUserPass& pass) {
    // A dated season's purchase is kept under that season's product id, which the pass stores
    // as its season; a pass counted in periods stores a period number, while its purchase is
    // kept under the product's own id.
    const std::int32_t product = shop.Condition == PassCondition::LimitDate ? pass.Season.Value() : shop.Id;
    const auto* purchase = FindElement(Buy, [product](const DbUserBuying& counter) { return counter.ItemId == product; });
    // Without a purchase nothing is taken back, and the Have flag stays as it was.
    if (!purchase) return;
    Buy.Remove(purchase);
    if (shop.Reward.empty()) return;
    // Only the first reward's currency is looked at; if the wallet has no flag for it, none is
    // created.
    const auto owned = Have.find(shop.Reward.front().currencyType);
    if (owned != Have.end()) owned->second.SetValue(false);
}

void DbUserCurrency::SetPass(platform::DateTime now) {
    DbPassShop::ForEach([&](const DbPassShop& shop) {
        if (!shop.CanAdd(now)) return;
        const auto kind = static_cast<PassType>(shop.PassType);
        // One entry per pass type: a second product of the same type on sale adds nothing.
        if (FindElement(Pass, [kind](const DbUserPass& pass) { return pass.PassType == kind; })) return;
        // A pass counted in periods starts in its current one, so the check below leaves it alone.
        // A dated pass starts at 0 and is moved to the running season by that check.
        const std::int32_t season = shop.Condition == PassCondition::CheckDate ? shop.GetCurrentSeason(now) : 0;
        Pass.Add(BoundEntry(std::make_shared<DbUserPass>(kind, DbUserPass::kNoneRewarded, DbUserPass::kNoneRewarded, 0,
                                                         season),
                            this));
    });
    CheckPassSeason(now);
}

void DbUserCurrency::SetBookshelves(platform::DateTime now) {
    for (const auto& shelf : BookShelves.Value()) shelf->Value()->CatchUp(now);
}

void DbUserCurrency::SetAdBuff(platform::DateTime now, bool isDayPass) {
    DbAdBuff::ForEach([&](const DbAdBuff& row) {
        const auto* element = FindElement(AdBuff, [&row](const DbUserAdBuff& buff) { return buff.AdBuffType == row.Id; });
        if (!element) {
            const DbUserAdBuff::Values off{.AdBuffType = row.Id, .BuffType = row.BuffType};
            AdBuff.Add(BoundEntry(std::make_shared<DbUserAdBuff>(off, this), this));
            // Leaves only this row's callback; the loop goes on with the next buff.
            return;
        }
        DbUserAdBuff& buff = *element->Value();
        buff.CatchUp(now, row.Duration);
        if (isDayPass) buff.UseCount = 0;
    });
}

void DbUserCurrency::SetPassion(platform::DateTime now) {
    // Stopped first, so an earlier countdown does not run on when the wait turns out to be over.
    passionCountdown_.Stop();
    const platform::TimeSpan wait = LastPassionRewardedTime + platform::TimeSpan(0, 0, 0, kPassionSeconds) - now;
    // Adding 1 before truncating counts a started second in full: taken seven hours ago, 28800 -
    // 25200 = 3600 seconds remain and 3601 are shown; 10.4 gives 11.
    const double seconds = std::trunc(wait.TotalSeconds() + 1);
    PassionLeftTime = static_cast<std::int32_t>(
        std::clamp(seconds, 0.0, static_cast<double>(std::numeric_limits<std::int32_t>::max())));
    if (PassionLeftTime > 0) passionCountdown_.Start(PassionLeftTime);
}

void DbUserCurrency::WhenBackFromBackground(platform::TimeSpan time, platform::DateTime) {
    PassionLeftTime = SecondsLeftAfter(PassionLeftTime, time);
}

void DbUserCurrency::CheckMail() {
    // Starts again from 0, so an empty mail list makes the next id 1, while ids 3 and 7 make it 8.
    // Run it after a load and before AddMail, which counts on from here.
    NextMailId = 0;
    for (const auto& mail : Mail.Value()) NextMailId = std::max(NextMailId, mail->Value()->Id);
}

bool DbUserCurrency::AddMail(MailInfo mail) {
    for (const auto& field : Mail.Value()) {
        DbUserMail& row = *field->Value();
        // Shop rows never match a post, and a post with an empty key matches no row, so it is
        // added as new.
        if (row.IsShop || mail.inDate.empty() || row.PostKey() != mail.inDate) continue;
        if (!row.MailInfo) row.SetMailInfo(std::move(mail));
        // Returning straight away also matters because mail may have been moved from just above.
        return false;
    }
    // Copies the id and key out of mail before it is moved into the entry below.
    const DbUserMail::Values fresh{.Id = NextMailId + 1, .MailId = mail.id, .Receipt = mail.inDate};
    auto entry = std::make_shared<DbUserMail>(fresh, this);
    ++NextMailId;
    entry->SetMailInfo(std::move(mail));
    Mail.Add(std::make_unique<DbField<std::shared_ptr<DbUserMail>>>(std::move(entry)));
    return true;
}

bool DbUserCurrency::Holds(CurrencyType currency) const {
    const auto flag = Have.find(currency);
    return flag != Have.end() && flag->second.Value();
}

DbUserCurrency& DbUserCurrency::Wallet() {
    DbUserCurrency* wallet = Get(0);
    if (!wallet) throw std::logic_error("the wallet table has no row 0");
    return *wallet;
}

}  // namespace Data
