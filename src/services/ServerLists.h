#pragma once

#include <cstdint>
#include <vector>

#include "data/Enums.h"
#include "platform/json/Value.h"
#include "services/ServerRecords.h"
#include "userdata/GuildItem.h"
#include "userdata/MailInfo.h"

namespace Managers {

// The three leaderboards; any value but 0 and 1 reads as the training ground's.
enum class BackendRankingType : std::int32_t { Power = 0, Stage = 1, Trainning = 2 };

// The server lists of DataManager: the guilds, the player's guild members, a page of each of the
// three leaderboards and the player's own rows, each as the last answer gave it. The lists are
// replaced whole by each answer; posts are added to the player's mail. An entry that cannot be
// read is logged and left out.
class ServerLists {
public:
    static ServerLists& I();

    std::vector<Data::GuildItem> guildList;
    std::vector<GuildMemberItem> myGuildMemberList;
    std::vector<UserLeaderboardItem> userPowerRankList;
    std::vector<UserLeaderboardItem> userStageRankList;
    std::vector<UserLeaderboardItem> userTrainningRankList;
    UserLeaderboardItem myPowerRank;
    UserLeaderboardItem myStageRank;
    UserLeaderboardItem myTrainningRank;
    // The flag chosen in the guild flag editor and sent when a guild is made: red with the skull
    // at first, kept for the process and never saved.
    static inline std::int32_t guildColor = 3;
    static inline std::int32_t guildSymbol = 8;

    // rankListJson: an answer with "rows" and "totalCount". The row ends as the last entry gave it.
    void UpdateMyRank(BackendRankingType rType, const platform::json::Value& rankListJson);
    void UpdateRank(BackendRankingType rType, const platform::json::Value& rankListJson);
    // The list of guild objects of an answer.
    void UpdateGuildList(const platform::json::Value& json);
    // The list of member objects of an answer.
    void UpdateGuildMemberList(const platform::json::Value& guildMemberJson);
    // bro: a post-list answer ("postList"); postType: the post type that was asked for. A post the
    // mail box holds already is not added again.
    void UpdateMailList(const platform::json::Value& bro, Data::PostType postType);

    UserLeaderboardItem& MyRank(BackendRankingType rType);
    std::vector<UserLeaderboardItem>& RankList(BackendRankingType rType);
    // Empties every list, as a new login finds them.
    void Clear() { *this = ServerLists(); }
};

}  // namespace Managers
