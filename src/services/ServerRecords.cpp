/*
 * Turns single entries of the backend's answers into typed records. TextMember and IntMember do
 * the basic reading, and the parsers build on them: each fills a local record and returns it when
 * the required keys were readable, otherwise an error text, so a caller does not see a half-read
 * record. Posts go one step further: ReadItems resolves each item line to a reward, and KnownItem
 * drops the lines whose item has no design row.
 */
#include "services/ServerRecords.h"

#include <charconv>
#include <set>
#include <utility>

#include "core/EnumNames.h"
#include "data/DbCurrency.h"
#include "engine/Log.h"

namespace Managers {
namespace {

using platform::json::Value;
using Failure = platform::Unexpected<std::string>;

// The failure text names the record and the key: Missing("post", "title") gives: post: "title" is
// missing or unreadable.
Failure Missing(const char* record, const char* key) {
    return Failure{std::string(record) + ": \"" + key + "\" is missing or unreadable"};
}

// A time of the service, exactly "yyyy-MM-ddTHH:mm:ss.fffZ".
std::optional<platform::DateTime> TimeMember(const Value& object, const char* key) {
    const Value* value = object.Find(key);
    if (!value || !value->IsString()) return std::nullopt;
    return platform::DateTime::TryParseIsoMilliseconds(value->GetString());
}

// The item lines of a post and their rewards.
std::optional<std::string> ReadItems(const Value& entry, Data::MailInfo& mail) {
    // Returns the error text, or none on success. On an error the mail may already hold earlier
    // lines; ParsePost then discards it whole.
    const Value* items = entry.Find("items");
    if (!items || !items->IsArray()) return "post: \"items\" is missing or not a list";
    for (const Value& line : items->GetItems()) {
        const Value* item = line.Find("item");
        const auto count = IntMember(line, "itemCount");
        // A malformed line refuses the whole post, while a well-formed line with an unknown item
        // is merely skipped further down.
        if (!item || !item->IsObject() || !count) return "post: an item has no \"item\" or \"itemCount\"";
        Data::UPostChartItem chart;
        chart.itemCount = *count;
        chart.chartFileName = TextMember(*item, "chartFileName").value_or("");
        // Key spelling matters: the items of posts and coupons carry "ItemId" and "ItemName",
        // whereas ReceiveItem reads "itemID" and "itemName".
        chart.itemID = TextMember(*item, "ItemId").value_or("");
        chart.itemName = TextMember(*item, "ItemName").value_or("");
        chart.nameId = TextMember(*item, "NameId").value_or("");
        chart.category = TextMember(*item, "Category").value_or("");
        chart.initialValue = TextMember(*item, "InitialValue").value_or("");
        chart.resource = TextMember(*item, "Resource").value_or("");
        const std::optional<Data::DbReward> reward = chart.ToReward();
        if (!reward) return "post: the item \"" + chart.itemName + ":" + chart.itemID + "\" names no reward";
        // The skip comes before both push_back calls, so items and rewards stay equally long and
        // the same index in each means the same line.
        if (!KnownItem(*reward, "post")) continue;
        mail.items.push_back(std::move(chart));
        mail.rewards.push_back(*reward);
    }
    return std::nullopt;
}

}  // namespace

bool KnownItem(const Data::DbReward& reward, std::string_view record) {
    if (Data::DbCurrency::HasItemRow(reward.currencyType, reward.id)) return true;
    // Kept for the life of the process and keyed by type and id without the record name: an item
    // first reported for a post is not reported again for a coupon.
    static std::set<std::pair<Data::CurrencyType, std::int32_t>> reported;
    // emplace gives true in second only when the pair was new, which limits the warning to the
    // first meeting.
    if (reported.emplace(reward.currencyType, reward.id).second) {
        engine::Log::Warning(record, ": the item ", Utils::EnumToString(reward.currencyType), ":", reward.id,
                             " has no row; its lines are left out");
    }
    return false;
}


std::optional<std::string> TextMember(const Value& object, const char* key) {
    const Value* value = object.Find(key);
    if (!value) return std::nullopt;
    if (value->IsString()) return value->GetString();
    // The number's own text is kept instead of a converted value, so a long number loses no digits
    // here.
    if (value->IsNumber()) return std::string(value->GetNumberText());
    return std::nullopt;
}

std::optional<std::int32_t> IntMember(const Value& object, const char* key) {
    // Going through TextMember makes 12 and "12" read alike.
    const std::optional<std::string> text = TextMember(object, key);
    if (!text || text->empty()) return std::nullopt;
    std::int32_t number = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, number);
    // The whole text must be one number in range: "12" gives 12, while "12a" and "1.5" stop early,
    // "+5" and " 5" do not start as a number, and 2147483648 overflows; each of these gives none.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

std::optional<std::string> UserLeaderboardItem::Fill(const Value& entry, const std::string& answerTotal) {
    // Works on a copy that replaces the row after the last check, so a refused entry leaves the
    // row as it was.
    UserLeaderboardItem read = *this;
    // Writes the target only when the key is readable and tells whether it was; the required keys
    // below test that result.
    const auto text = [&entry](const char* key, std::string& out) {
        const auto value = TextMember(entry, key);
        if (value) out = *value;
        return value.has_value();
    };
    if (!text("gamerInDate", read.gamerInDate) || !text("nickname", read.nickname) || !text("score", read.score) ||
        !text("index", read.index) || !text("rank", read.rank)) {
        return "rank row: a key is missing or unreadable";
    }
    // The result is ignored on purpose of the optional key: without it the copy still holds the
    // row's earlier extraData.
    text("extraData", read.extraData);
    read.extraName = "extraData";
    read.totalCount = answerTotal;
    *this = std::move(read);
    return std::nullopt;
}

Parsed<GuildMemberItem> GuildMemberItem::Parse(const Value& member) {
    if (!member.IsObject()) return Failure{"guild member: not an object"};
    GuildMemberItem item;
    // Pairs each required key with the field it fills; a further required text needs just one more
    // pair here.
    const std::pair<const char*, std::string*> keys[] = {{"nickname", &item.nickname},
                                                         {"inDate", &item.inDate},
                                                         {"gamerInDate", &item.gamerInDate},
                                                         {"position", &item.position},
                                                         {"lastLogin", &item.lastLogin}};
    for (const auto& [key, out] : keys) {
        auto value = TextMember(member, key);
        if (!value) return Missing("guild member", key);
        *out = std::move(*value);
    }
    for (const auto& field : member.GetMembers()) {
        // The goods keys are matched by substring, so the set of them may vary between answers.
        // The full key becomes the map key, and a member without such keys gets an empty map.
        if (field.key.find("totalGoods") == std::string::npos) continue;
        const auto amount = IntMember(member, field.key.c_str());
        // A goods amount that is present but unreadable refuses the whole member instead of
        // counting as 0.
        if (!amount) return Missing("guild member", field.key.c_str());
        item.totalGoodsAmount.insert_or_assign(field.key, *amount);
    }
    return item;
}

Parsed<ReceiveItem> ReceiveItem::Parse(const Value& entry, bool countRequired) {
    const Value* item = entry.Find("item");
    if (!item || !item->IsObject()) return Missing("received item", "item");
    ReceiveItem read;
    read.itemName = TextMember(*item, "itemName").value_or("");
    read.chartFileName = TextMember(*item, "chartFileName").value_or("");
    read.itemID = TextMember(*item, "itemID").value_or("");
    // An absent "hpPower" leaves 0, but one that is present must be a 32-bit number.
    if (item->Find("hpPower")) {
        const auto power = IntMember(*item, "hpPower");
        if (!power) return Missing("received item", "hpPower");
        read.hpPower = *power;
    }
    // Without countRequired a missing "itemCount" leaves 0; a count that is present must be
    // readable in either case.
    if (countRequired || entry.Find("itemCount")) {
        const auto count = IntMember(entry, "itemCount");
        if (!count) return Missing("received item", "itemCount");
        read.itemCount = *count;
    }
    return read;
}

std::string ReceiveItem::ToString() const {
    return "chartFileName: " + chartFileName + "\nitemID: " + itemID + "\nitemName: " + itemName +
           "\nhpPower: " + std::to_string(hpPower) + "\nitemCount: " + std::to_string(itemCount) + "\n";
}

Parsed<CouponItem> CouponItem::Parse(const Value& entry, const std::string& uuid) {
    const Value* item = entry.Find("item");
    const auto count = IntMember(entry, "itemCount");
    if (!item || !item->IsObject() || !count) return Missing("coupon item", "item");
    CouponItem read;
    // The uuid comes from the caller, not from the entry, and ties the item to its coupon.
    read.uuid = uuid;
    read.itemCount = *count;
    read.itemID = TextMember(*item, "ItemId").value_or("");
    read.itemName = TextMember(*item, "ItemName").value_or("");
    read.category = TextMember(*item, "Category").value_or("");
    read.chartFileName = TextMember(*item, "chartFileName").value_or("");
    return read;
}

std::optional<Data::DbReward> CouponItem::ToReward() const { return Data::ServiceReward(itemName, itemID, itemCount); }

Parsed<Data::MailInfo> ParsePost(const Value& entry, Data::PostType postType) {
    Data::MailInfo mail;
    mail.postType = postType;
    auto inDate = TextMember(entry, "inDate");
    auto title = TextMember(entry, "title");
    // inDate must hold text, whereas an empty title is accepted.
    if (!inDate || inDate->empty()) return Missing("post", "inDate");
    if (!title) return Missing("post", "title");
    mail.inDate = std::move(*inDate);
    mail.title = std::move(*title);
    // Posts of other types skip this block, so their content, dates and names keep the defaults of
    // MailInfo and a missing date does not refuse them.
    if (postType == Data::PostType::Admin || postType == Data::PostType::Rank) {
        auto content = TextMember(entry, "content");
        const auto expiration = TimeMember(entry, "expirationDate");
        const auto reservation = TimeMember(entry, "reservationDate");
        const auto sent = TimeMember(entry, "sentDate");
        const Value* nickname = entry.Find("nickname");
        if (!content) return Missing("post", "content");
        if (!expiration || !reservation || !sent) return Missing("post", "a date");
        // The key must be present but may be null; a null leaves the mail's nickname at its
        // default.
        if (!nickname || !(nickname->IsNull() || nickname->IsString())) return Missing("post", "nickname");
        mail.content = std::move(*content);
        mail.expirationDate = *expiration;
        mail.reservationDate = *reservation;
        mail.sentDate = *sent;
        if (nickname->IsString()) mail.nickname = nickname->GetString();
        // These two are optional: an absent author or rankType becomes an empty text and does not
        // refuse the post.
        mail.author = TextMember(entry, "author").value_or("");
        mail.rankType = TextMember(entry, "rankType").value_or("");
    }
    // One unreadable item line fails the whole post, so a mail is not returned with part of its
    // rewards missing unnoticed.
    if (auto error = ReadItems(entry, mail)) return Failure{std::move(*error)};
    return mail;
}

}  // namespace Managers
