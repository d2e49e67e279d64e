#pragma once

// The plain records the backend's guild, ranking, mail and coupon answers are read into. Every
// answer comes from outside: an entry that lacks a key read in every case, or holds a value of
// the wrong kind, is refused with what was wrong.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DbReward.h"
#include "platform/Expected.h"
#include "platform/json/Value.h"
#include "userdata/MailInfo.h"

namespace Managers {

template <class T>
using Parsed = platform::Expected<T, std::string>;

// One row of a leaderboard; every field is text as the service gives it.
struct UserLeaderboardItem {
    std::string gamerInDate;
    std::string nickname;
    std::string score = "0";
    std::string index;
    std::string rank = "9999";
    std::string extraData;
    std::string extraName;
    std::string totalCount;

    // Overwrites the fields with one entry of "rows" and the answer's "totalCount"; extraData
    // keeps its value when the entry has none.
    std::optional<std::string> Fill(const platform::json::Value& entry, const std::string& answerTotal);
};

// One member of the player's guild.
struct GuildMemberItem {
    std::string nickname;
    std::string inDate;
    std::string gamerInDate;
    std::string position;
    std::string lastLogin;
    // Every key of the member that contains "totalGoods".
    std::map<std::string, std::int32_t> totalGoodsAmount;

    static Parsed<GuildMemberItem> Parse(const platform::json::Value& member);
};

// One item of a received post; only logged.
struct ReceiveItem {
    std::string chartFileName;
    std::string itemID;
    std::string itemName;
    std::int32_t hpPower = 0;
    std::int32_t itemCount = 0;

    // countRequired: whether the entry must carry "itemCount".
    static Parsed<ReceiveItem> Parse(const platform::json::Value& entry, bool countRequired);
    std::string ToString() const;
};

// A line naming an item this version of the game has no row for cannot be shown or granted, so
// the record ("post", "coupon") leaves it out; each such item is reported once, though every
// login fetches its post again.
bool KnownItem(const Data::DbReward& reward, std::string_view record);

// One item of a used coupon.
struct CouponItem {
    std::string uuid;
    std::string chartFileName;
    std::string itemID;
    std::string itemName;  // a CurrencyType member name
    std::string category;
    std::int32_t itemCount = 0;

    static Parsed<CouponItem> Parse(const platform::json::Value& entry, const std::string& uuid);
    // None when the name is no currency of ours or the id is no 32-bit number.
    std::optional<Data::DbReward> ToReward() const;
};

// One entry of a post list, of the post type that was asked for. Administrator and ranking posts
// carry their texts and dates; every post carries its item lines and their rewards, without the
// lines of an item that has no design row (logged once per item).
Parsed<Data::MailInfo> ParsePost(const platform::json::Value& entry, Data::PostType postType);

// The answer's text member: a text, or a number's literal; none when absent or of another kind.
std::optional<std::string> TextMember(const platform::json::Value& object, const char* key);
// The answer's 32-bit member: a number or its text; none when absent or unreadable.
std::optional<std::int32_t> IntMember(const platform::json::Value& object, const char* key);

}  // namespace Managers
