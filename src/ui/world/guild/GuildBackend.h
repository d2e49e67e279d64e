#pragma once

#include <functional>
#include <string>

#include "core/Seam.h"
#include "engine/Routine.h"

namespace UIs {

// The backend connection's guild requests, as the guild screens make them (BackendManager). Each
// routine ends once its requests are answered; a refusal shows the service's error toast.
class IGuildBackend {
public:
    virtual ~IGuildBackend() = default;
    // The first page of guilds into the server lists; a failure keeps the list.
    virtual engine::Routine GetGuildList() = 0;
    // The player's guild into the saved record, then its members; true only when both were read.
    virtual engine::Routine GetMyGuildInfo(std::function<void(bool)> callback) = 0;
    // The guild with its flag and joining rule; the callback hears whether it was made.
    virtual engine::Routine CreateGuild(std::string name, std::string desc, int color, int symbol, bool autoJoin,
                                        std::function<void(bool)> callback) = 0;
    // Joins the guild (or applies to it), then reads the player's guild.
    virtual engine::Routine ApplyGuild(std::string indate, std::function<void(bool)> callback) = 0;
    // Leaves the player's guild; a master alone in it dissolves it so. On success the saved record
    // is emptied.
    virtual engine::Routine WithdrawGuild() = 0;
    // The player's guild's flag and level; on success the saved record keeps the flag.
    virtual bool ChangeMetaData(int color, int symbol, int level) = 0;
};

Utils::Seam<IGuildBackend>& GuildBackend();

}  // namespace UIs
