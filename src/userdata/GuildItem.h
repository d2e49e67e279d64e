#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/Expected.h"
#include "platform/json/Value.h"

namespace Data {

// The player's guild as last read from the service; a new one is unfilled (no guild).
struct GuildItem {
    std::int32_t memberCount = 0;
    // Member key to nickname.
    std::map<std::string, std::string> viceMasterList;
    std::optional<std::string> masterNickname;
    std::optional<std::string> inDate;  // the guild's key
    std::optional<std::string> guildName;
    std::int32_t goodsCount = 0;
    bool _immediateRegistration = false;
    std::optional<std::string> _countryCode;
    std::optional<std::string> masterInDate;
    std::int32_t flagColor = 0;
    std::int32_t flagSymbol = 0;
    std::int32_t level = 0;
    std::optional<std::string> description;

    // The guild in the service's reply to the request for the player's own guild (its object
    // "guild"). The reply comes from outside: one that lacks the object or has a value of the
    // wrong kind is refused with what was wrong.
    static platform::Expected<GuildItem, std::string> Parse(const platform::json::Value& reply);
    // One guild object, as the guild list gives them; refused the same way.
    static platform::Expected<GuildItem, std::string> ParseObject(const platform::json::Value& guild);

    friend bool operator==(const GuildItem&, const GuildItem&) = default;
};

}  // namespace Data
