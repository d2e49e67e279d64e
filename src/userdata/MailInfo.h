#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/EnumNames.h"
#include "data/DbReward.h"
#include "platform/time/DateTime.h"

namespace Data {

#define IDLE_MEMBERS_(X) X(Everyday, 0) X(Once, 1) X(Permanent, 2) X(Shop, 3)
IDLE_ENUM(MailType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

// The backend service's kinds of post.
#define IDLE_MEMBERS_(X) X(Admin, 0) X(User, 1) X(Rank, 2) X(Coupon, 3)
IDLE_ENUM(PostType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

// The reward line of an item the service names by a CurrencyType member name and a decimal id;
// none when it names no currency we know or the id is not a 32-bit number, since it comes from
// outside.
std::optional<DbReward> ServiceReward(std::string_view itemName, std::string_view itemID, std::int32_t count);

// One item of a server post, as the service's post list gives it.
struct UPostChartItem {
    std::string chartFileName;
    std::string itemID;    // the reward's item id in decimal
    std::string itemName;  // a CurrencyType member name
    std::int32_t itemCount = 0;
    std::string nameId;
    std::string category;
    std::string initialValue;
    std::string resource;

    // The item's reward line (ServiceReward).
    std::optional<DbReward> ToReward() const { return ServiceReward(itemName, itemID, itemCount); }
    // One "name: value" line per filled field, for diagnostics.
    std::string ToString() const;
};

// A server mail's content, read from the service's post list.
struct MailInfo {
    std::int32_t id = 0;
    MailType type = MailType::Everyday;
    PostType postType = PostType::Admin;
    std::string title;
    std::string content;
    platform::DateTime expirationDate;
    platform::DateTime reservationDate;
    platform::DateTime sentDate;
    platform::DateTime resetTime;
    std::optional<std::vector<std::string>> users;
    std::string nickname;
    std::string inDate;  // the service's key of the post, to receive it by
    std::string author;
    std::string rankType;
    std::vector<UPostChartItem> items;
    std::vector<DbReward> rewards;  // one line per item, in order

    // One "name: value" line per filled field, for diagnostics.
    std::string ToString() const;
};

}  // namespace Data
