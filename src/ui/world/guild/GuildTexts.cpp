#include "ui/world/guild/GuildTexts.h"

#include "rules/SettingController.h"
#include "userdata/UserInfo.h"

namespace UIs {

Data::GuildItem SavedGuild() {
    const auto& guild = Data::UserInfo::saved.guild;
    return guild ? *guild : Data::GuildItem{};
}

bool InGuild(const Data::GuildItem& guild) { return guild.guildName && !guild.guildName->empty(); }

std::string LevelText(std::int32_t level) { return "Lv." + std::to_string(level); }

std::string MemberCountText(const Data::GuildItem& guild) {
    return std::to_string(guild.memberCount) + "/" + std::to_string(guild.goodsCount);
}

bool IsGuildMaster(const Data::GuildItem& guild) {
    return guild.masterNickname && *guild.masterNickname == Controller::SettingController::Nickname;
}

}  // namespace UIs
