#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "userdata/ItemRecord.h"
#include "userdata/SaveRecord.h"

namespace Data {

// What other players' ranking screens show of the player: the "display" column.
struct PlayerDisplayInfo {
    std::optional<std::string> playInDate;  // never set
    std::optional<std::string> playerName;
    std::int32_t playerLevel = 0;
    std::int32_t playerTitle = 0;
    std::int32_t playerProfile = 0;
    // Packed as leaderboard numbers.
    std::int32_t playerPower = 0;
    std::int32_t playerAttack = 0;
    std::int32_t playerHp = 0;
    std::optional<Weapon> playerWeapon;
    std::optional<Accessory> playerAccessory;
    std::optional<std::vector<Skill>> playerSkill;
    std::optional<std::vector<Pet>> playerPet;
    std::optional<std::string> guildName;
    std::int32_t guildFlagColor = 0;
    std::int32_t guildFlagSymbol = 0;
    std::int32_t guildLevel = 0;

    static constexpr auto Keys() {
        using P = PlayerDisplayInfo;
        return std::tuple{SaveKey{"_PlayInDate", &P::playInDate},
                          SaveKey{"_PlayerName", &P::playerName},
                          SaveKey{"_PlayerLevel", &P::playerLevel},
                          SaveKey{"_PlayerTitle", &P::playerTitle},
                          SaveKey{"_PlayerProfile", &P::playerProfile},
                          SaveKey{"_PlayerPower", &P::playerPower},
                          SaveKey{"_PlayerAttack", &P::playerAttack},
                          SaveKey{"_PlayerHp", &P::playerHp},
                          SaveKey{"_PlayerWeapon", &P::playerWeapon},
                          SaveKey{"_PlayerAccessory", &P::playerAccessory},
                          SaveKey{"_PlayerSkill", &P::playerSkill},
                          SaveKey{"_PlayerPet", &P::playerPet},
                          SaveKey{"_GuildName", &P::guildName},
                          SaveKey{"_GuildFlagColor", &P::guildFlagColor},
                          SaveKey{"_GuildFlagSymbol", &P::guildFlagSymbol},
                          SaveKey{"_GuildLevel", &P::guildLevel}};
    }

    // Before anything is known: empty name, the first profile picture, no items, no guild name.
    static PlayerDisplayInfo Empty();
    // The packed power, attack and health with the rest taken from the live tables, the settings
    // and the snapshot's guild.
    static PlayerDisplayInfo FromCurrentState(std::int32_t power, std::int32_t attack, std::int32_t hp);

    friend bool operator==(const PlayerDisplayInfo&, const PlayerDisplayInfo&) = default;
};

}  // namespace Data
