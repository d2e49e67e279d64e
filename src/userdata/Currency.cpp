/*
 * Converts the wallet between its live row and its saved record, and reads and writes purchase
 * counts as JSON. Set takes the row into the record and ToRow builds a new row from it. Lists with
 * a record type of their own pass through that type's From and ToValues, while purchase entries
 * are copied as they are. An absent collection can exist only in the record: ToRow turns it into
 * an empty one.
 */
#include "userdata/Currency.h"

#include <algorithm>
#include <iterator>

#include "data/DictionaryConverter.h"
#include "userdata/DbUserCurrency.h"

namespace Data {
namespace {

// One saved entry per entry of a wallet list, in list order.
template <class Saved, class Entry>
std::vector<Saved> Records(const DbUserCurrency::Entries<Entry>& entries) {
    // An empty wallet list gives a present, empty vector, so the record's optional is filled even
    // when there is nothing to save.
    std::vector<Saved> records;
    records.reserve(entries.Count());
    for (const auto& entry : entries.Value()) records.push_back(Saved::From(*entry->Value()));
    return records;
}

// The entries' values for the wallet's constructor; none for an absent list.
template <class Saved>
auto EntryValues(const std::optional<std::vector<Saved>>& records) {
    // The element type is whatever ToValues returns. The call inside decltype is never run, but it
    // needs Saved to be default constructible.
    std::vector<decltype(Saved().ToValues())> values;
    if (!records) return values;
    values.reserve(records->size());
    std::transform(records->begin(), records->end(), std::back_inserter(values),
                   [](const Saved& record) { return record.ToValues(); });
    return values;
}

template <class T>
T ValueOr(const std::optional<T>& value) {
    // The fallback is a value-initialised T, so an absent map or list becomes an empty one. The
    // result is a copy, and the record keeps its own.
    return value.value_or(T());
}

}  // namespace

Currency Currency::Empty() {
    // A default Currency has every collection absent, so each one must be filled here; one left
    // out would stay absent in a new player's wallet. The totals and the date keep their defaults.
    Currency currency;
    currency.money.emplace();
    currency.buyLog.emplace();
    currency.stones.emplace();
    currency.tickets.emplace();
    currency.books.emplace();
    currency.have.emplace();
    currency.etc.emplace();
    currency.pass.emplace();
    currency.costumes.emplace();
    currency.buy.emplace();
    currency.adBuff.emplace();
    currency.bookshelves.emplace();
    currency.usingCoupon.emplace();
    currency.salaries.emplace();
    currency.eventPackages.emplace();
    currency.eventPackageTime.emplace();
    currency.mail.emplace();
    return currency;
}

void Currency::ApplyReadingDefaults() {
    // Only an absent collection is filled, so values that were read are kept and a second call
    // changes nothing.
    if (!eventPackages) eventPackages.emplace();
    if (!eventPackageTime) eventPackageTime.emplace();
    if (!buyLog) buyLog.emplace();
}

void Currency::Set(const DbUserCurrency& row) {
    money = DictionaryConverter::FieldToNormal(row.Money);
    diaUse = row.DiaUse;
    diaGain = row.DiaGain;
    buyLog = row.BuyLog;
    stones = DictionaryConverter::FieldToNormal(row.Stones);
    tickets = DictionaryConverter::FieldToNormal(row.Tickets);
    books = DictionaryConverter::FieldToNormal(row.Books);
    have = DictionaryConverter::FieldToNormal(row.Have);
    etc = DictionaryConverter::FieldToNormal(row.Etc);
    pass = Records<CurrencyPass>(row.Pass);
    costumes = row.Costumes.ToList();
    // Starts from a new list, because the loop below appends and needs the optional filled.
    // Without this, a second Set would add the purchases again after the old ones.
    buy.emplace();
    for (const auto& entry : row.Buy.Value()) buy->push_back(*entry->Value());
    adBuff = Records<CurrencyAdBuff>(row.AdBuff);
    bookshelves = Records<CurrencyBookshelf>(row.BookShelves);
    usingCoupon = row.UsingCoupon;
    salaries = row.Salaries.ToList();
    eventPackages = row.EventPackages;
    eventPackageTime = row.EventPackageTime;
    lastPassionRewardedTime = row.LastPassionRewardedTime;
    mail = Records<CurrencyMail>(row.Mail);
}

std::unique_ptr<DbUserCurrency> Currency::ToRow() const {
    // Gathers the values by name, so the order of these lines does not matter. A field added to
    // the wallet needs a line here as well as in Set and Keys(), or it is lost on the way.
    DbUserCurrency::Values values;
    values.Money = ValueOr(money);
    values.DiaUse = diaUse;
    values.DiaGain = diaGain;
    values.BuyLog = ValueOr(buyLog);
    values.Stones = ValueOr(stones);
    values.Tickets = ValueOr(tickets);
    values.Books = ValueOr(books);
    values.Have = ValueOr(have);
    values.Etc = ValueOr(etc);
    values.Costumes = ValueOr(costumes);
    values.UsingCoupon = ValueOr(usingCoupon);
    values.Buy = ValueOr(buy);
    values.BookShelves = EntryValues(bookshelves);
    values.Pass = EntryValues(pass);
    values.AdBuff = EntryValues(adBuff);
    values.Salaries = ValueOr(salaries);
    values.Mail = EntryValues(mail);
    values.EventPackages = ValueOr(eventPackages);
    values.EventPackageTime = ValueOr(eventPackageTime);
    values.LastPassionRewardedTime = lastPassionRewardedTime;
    return std::make_unique<DbUserCurrency>(0, values);
}

}  // namespace Data

namespace platform::json {

std::optional<Data::DbUserBuying> Converter<Data::DbUserBuying>::Read(const Value& value) {
    // Anything but a JSON object is refused.
    if (!value.IsObject()) return std::nullopt;
    Data::DbUserBuying buying;
    for (auto [key, field] : {std::pair{"ItemId", &buying.ItemId}, std::pair{"BuyCnt", &buying.BuyCnt}}) {
        // A missing key leaves that field at its default: {"ItemId": 7} gives ItemId 7 and an
        // untouched BuyCnt. A key that is there but does not read as a 32-bit integer refuses the
        // whole entry.
        if (!value.FindIgnoreCase(key)) continue;
        const auto read = ReadMember<std::int32_t>(value, key);
        if (!read) return std::nullopt;
        *field = *read;
    }
    return buying;
}

Value Converter<Data::DbUserBuying>::Write(const Data::DbUserBuying& buying) {
    Value object = Value::EmptyObject();
    WriteMember(object, "ItemId", buying.ItemId);
    WriteMember(object, "BuyCnt", buying.BuyCnt);
    return object;
}

}  // namespace platform::json
