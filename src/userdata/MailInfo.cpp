/*
 * Turns the service's text form of a reward into a typed one, and prints mails and their items as
 * text for diagnostics. Both ToString methods feed their fields through FieldLines, which leaves
 * out the unfilled ones and returns itself so that calls can be chained.
 */
#include "userdata/MailInfo.h"

#include <charconv>
#include <sstream>

#include "data/Enums.h"

namespace Data {
namespace {

// Writes "name: value" for a field that holds something.
class FieldLines {
public:
    FieldLines& Text(const char* name, const std::string& value) {
        if (!value.empty()) out_ << name << ": " << value << '\n';
        return *this;
    }
    FieldLines& Number(const char* name, std::int64_t value) {
        // Zero counts as unfilled, so a mail with id 0 prints no id line.
        if (value != 0) out_ << name << ": " << value << '\n';
        return *this;
    }
    FieldLines& Date(const char* name, platform::DateTime value) {
        // MinValue stands for a date that was not set.
        if (value != platform::DateTime::MinValue()) out_ << name << ": " << value.ToIsoString() << '\n';
        return *this;
    }
    std::string str() const { return out_.str(); }

private:
    std::ostringstream out_;
};

}  // namespace

std::optional<DbReward> ServiceReward(std::string_view itemName, std::string_view itemID, std::int32_t count) {
    const std::optional<CurrencyType> currency = Utils::ParseEnum<CurrencyType>(itemName);
    std::int32_t id = 0;
    const char* end = itemID.data() + itemID.size();
    const auto [stop, error] = std::from_chars(itemID.data(), end, id);
    // The whole text must be the number: "12" gives 12, while "12a" stops before the end, "+12"
    // and " 12" do not parse, and "99999999999" is out of range. A minus sign is accepted.
    if (!currency || itemID.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return DbReward(*currency, count, id);
}

std::string UPostChartItem::ToString() const {
    return FieldLines()
        .Text("chartFileName", chartFileName)
        .Text("itemID", itemID)
        .Text("itemName", itemName)
        .Number("itemCount", itemCount)
        .Text("nameId", nameId)
        .Text("category", category)
        .Text("initialValue", initialValue)
        .Text("resource", resource)
        .str();
}

std::string MailInfo::ToString() const {
    FieldLines lines;
    lines.Number("id", id)
        .Text("type", Utils::EnumToString(type))
        .Text("postType", Utils::EnumToString(postType))
        .Text("title", title)
        .Text("content", content)
        .Date("expirationDate", expirationDate)
        .Date("reservationDate", reservationDate)
        .Date("sentDate", sentDate)
        .Date("resetTime", resetTime)
        .Text("nickname", nickname)
        .Text("inDate", inDate)
        .Text("author", author)
        .Text("rankType", rankType);
    // A missing list prints nothing, but an empty one prints "users: []"; two users a and b print
    // "users: [a,b]".
    if (users) {
        std::string joined;
        for (const std::string& user : *users) joined += (joined.empty() ? "" : ",") + user;
        lines.Text("users", "[" + joined + "]");
    }
    // One line per reward, in the order currency, id, count: a Costume reward with id 7 and count
    // 1 prints "reward: Costume:7:1".
    for (const DbReward& reward : rewards) {
        lines.Text("reward", Utils::EnumToString(reward.currencyType) + ":" + std::to_string(reward.id) + ":" +
                                 std::to_string(reward.count));
    }
    std::string text = lines.str();
    // Item lines already end in a newline, so the blocks are joined without a separator.
    for (const UPostChartItem& item : items) text += item.ToString();
    return text;
}

}  // namespace Data
