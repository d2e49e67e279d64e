/*
 * Reads the saved guild record and turns its values into the answers and texts the guild pages
 * show.
 */
#include "ui/world/guild/GuildTexts.h"

#include "rules/SettingController.h"
#include "userdata/UserInfo.h"

namespace UIs {

// Returns a copy, so changing the result leaves the saved record as it was.
Data::GuildItem SavedGuild() {
    const auto& guild = Data::UserInfo::saved.guild;
    return guild ? *guild : Data::GuildItem{};
}

// A missing name and an empty one both mean no guild.
bool InGuild(const Data::GuildItem& guild) { return guild.guildName && !guild.guildName->empty(); }

std::string LevelText(std::int32_t level) { return "Lv." + std::to_string(level); }

std::int32_t MemberLimit(const Data::GuildItem& guild) { return guild.goodsCount; }

// A count of 30, a limit of 30 and "/" give "30/30".
std::string MemberCountText(std::int32_t count, std::int32_t limit, std::string_view slash) {
    return std::to_string(count) + std::string(slash) + std::to_string(limit);
}

// A record without a master's nickname has no master to match, so the answer is false.
bool IsGuildMaster(const Data::GuildItem& guild) {
    return guild.masterNickname && *guild.masterNickname == Controller::SettingController::Nickname;
}

}  // namespace UIs
