#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "userdata/GuildItem.h"

namespace UIs {

// What the guild pages show of the saved guild record; an empty record when there is none.
Data::GuildItem SavedGuild();
// The record names a guild: the player is in it.
bool InGuild(const Data::GuildItem& guild);
// "Lv." and the level.
std::string LevelText(std::int32_t level);
// The most members the guild takes: the service caps a guild at its goods count.
std::int32_t MemberLimit(const Data::GuildItem& guild);
// The member count, the slash and the limit, so a full guild reads full.
std::string MemberCountText(std::int32_t count, std::int32_t limit, std::string_view slash);
// The player is the guild's master: the player's nickname is the master's exactly.
bool IsGuildMaster(const Data::GuildItem& guild);

inline void SetText(engine::ui::Text* text, const std::string& value) {
    if (text) text->text = value;
}

inline void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace UIs
