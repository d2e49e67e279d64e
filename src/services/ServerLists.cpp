/*
 * Reads the backend's guild, ranking and mail answers into one process-wide set of lists. Each
 * update method first checks that the answer holds a list, then lets the record parsers read it
 * entry by entry, so one bad entry costs only itself. Guilds, members and rank pages are cleared
 * before that check, while the player's own rank rows keep their old values when nothing can be
 * read. Posts are not held here but passed to the wallet's mail.
 */
#include "services/ServerLists.h"

#include "engine/Log.h"
#include "userdata/DbUserCurrency.h"

namespace Managers {
namespace {

using platform::json::Value;

// The items of a list member of the answer; none when it is not a list.
const Value::Items* ListMember(const Value& answer, const char* key) {
    const Value* list = answer.Find(key);
    if (!list || !list->IsArray()) {
        engine::Log::Error("ServerLists: the answer has no \"", key, "\" list");
        return nullptr;
    }
    return &list->GetItems();
}

const Value::Items* Items(const Value& list, const char* what) {
    if (!list.IsArray()) {
        engine::Log::Error("ServerLists: the ", what, " are not a list");
        return nullptr;
    }
    return &list.GetItems();
}

}  // namespace

ServerLists& ServerLists::I() {
    static ServerLists lists;
    return lists;
}

// The reference points into this object, so Fill on it changes the stored row directly.
UserLeaderboardItem& ServerLists::MyRank(BackendRankingType rType) {
    switch (rType) {
        case BackendRankingType::Power: return myPowerRank;
        case BackendRankingType::Stage: return myStageRank;
        default: return myTrainningRank;
    }
}

std::vector<UserLeaderboardItem>& ServerLists::RankList(BackendRankingType rType) {
    switch (rType) {
        case BackendRankingType::Power: return userPowerRankList;
        case BackendRankingType::Stage: return userStageRankList;
        default: return userTrainningRankList;
    }
}

void ServerLists::UpdateMyRank(BackendRankingType rType, const Value& rankListJson) {
    const Value::Items* rows = ListMember(rankListJson, "rows");
    if (!rows) return;
    const std::string total = TextMember(rankListJson, "totalCount").value_or("");
    UserLeaderboardItem& mine = MyRank(rType);
    for (const Value& entry : *rows) {
        // Fill changes the row only on success, so an unreadable entry leaves the values from
        // before. An empty "rows" also leaves the earlier row standing.
        if (auto error = mine.Fill(entry, total)) engine::Log::Error("ServerLists: ", *error);
    }
}

void ServerLists::UpdateRank(BackendRankingType rType, const Value& rankListJson) {
    std::vector<UserLeaderboardItem>& list = RankList(rType);
    // Clearing before the check means that an answer without "rows" leaves an empty page, not the
    // rows of an earlier answer.
    list.clear();
    const Value::Items* rows = ListMember(rankListJson, "rows");
    if (!rows) return;
    const std::string total = TextMember(rankListJson, "totalCount").value_or("");
    for (const Value& entry : *rows) {
        // A new item for each entry: Fill keeps the old extraData when an entry has none, so a
        // reused item would carry one player's value into the next row.
        UserLeaderboardItem item;
        if (auto error = item.Fill(entry, total)) {
            engine::Log::Error("ServerLists: ", *error);
            continue;
        }
        list.push_back(std::move(item));
    }
}

void ServerLists::UpdateGuildList(const Value& json) {
    // An answer that is not a list leaves the guild list empty, since this comes before the check.
    guildList.clear();
    const Value::Items* guilds = Items(json, "guilds");
    if (!guilds) return;
    for (const Value& guild : *guilds) {
        auto item = Data::GuildItem::ParseObject(guild);
        if (!item) {
            engine::Log::Error("ServerLists: ", item.error());
            continue;
        }
        // Only the player's own guild keeps its description.
        item->description.reset();
        guildList.push_back(std::move(*item));
    }
}

void ServerLists::UpdateGuildMemberList(const Value& guildMemberJson) {
    myGuildMemberList.clear();
    const Value::Items* members = Items(guildMemberJson, "guild members");
    if (!members) return;
    for (const Value& member : *members) {
        auto item = GuildMemberItem::Parse(member);
        if (!item) {
            engine::Log::Error("ServerLists: ", item.error());
            continue;
        }
        myGuildMemberList.push_back(std::move(*item));
    }
}

void ServerLists::UpdateMailList(const Value& bro, Data::PostType postType) {
    const Value::Items* posts = ListMember(bro, "postList");
    // Unlike the other lists, the mail is not cleared, so posts from earlier answers and of other
    // post types stay.
    if (!posts) return;
    Data::DbUserCurrency& wallet = Data::DbUserCurrency::Wallet();
    for (const Value& entry : *posts) {
        auto mail = ParsePost(entry, postType);
        if (!mail) {
            engine::Log::Error("ServerLists: ", mail.error());
            continue;
        }
        wallet.AddMail(std::move(*mail));
    }
}

}  // namespace Managers
