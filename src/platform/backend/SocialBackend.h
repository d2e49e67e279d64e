#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/backend/ServiceReply.h"
#include "platform/json/Value.h"

namespace platform::backend {

// The guild, mail, coupon and leaderboard requests of the signed-in player. Each blocks until the
// service answers and gives its reply as it came; the service checks who may do what from the
// session, never from what the game sends.
class ISocialBackend {
public:
    virtual ~ISocialBackend() = default;

    virtual ServiceReply GetMyGuild() = 0;
    virtual ServiceReply GetGuildMembers(const std::string& guildInDate, std::int32_t limit) = 0;
    virtual ServiceReply GetGuildList(const std::string& firstKey, std::int32_t limit) = 0;
    // metadata: the guild's description, flag and level.
    virtual ServiceReply CreateGuild(const std::string& name, std::int32_t goodsCount, const json::Value& metadata) = 0;
    virtual ServiceReply SetGuildJoinRule(bool immediate) = 0;
    virtual ServiceReply ApplyGuild(const std::string& guildInDate) = 0;
    virtual ServiceReply WithdrawGuild() = 0;
    virtual ServiceReply ChangeGuildMetadata(const json::Value& metadata) = 0;

    virtual ServiceReply GetPostList(std::int32_t limit) = 0;
    virtual ServiceReply ReceivePost(const std::string& postInDate) = 0;
    virtual ServiceReply UseCoupon(const std::string& code) = 0;

    // board: the leaderboard's identifier.
    virtual ServiceReply GetMyRank(std::string_view board) = 0;
    virtual ServiceReply GetRankList(std::string_view board, std::int32_t limit, std::int32_t offset) = 0;
    // Another player's row of a public table, by the player's key.
    virtual ServiceReply GetOtherData(const std::string& playerInDate, std::string_view table) = 0;

protected:
    ISocialBackend() = default;
    ISocialBackend(const ISocialBackend&) = default;
    ISocialBackend& operator=(const ISocialBackend&) = default;
};

}  // namespace platform::backend
