#pragma once

#include <optional>
#include <string>

#include "userdata/PlayerDisplayInfo.h"

namespace Data {

// The holder of the player's ranking display details, which other players' ranking screens read.
class ProfileInfo {
public:
    // The one instance; it holds no display info until one is made.
    static ProfileInfo _saved;

    std::optional<PlayerDisplayInfo> playerDisplayInfo;

    // A new player's, for the first insert of the display row.
    static void Created();
    // Rebuilds the display info from the hero's stats, packed, and the current state.
    static void SetDisplayInfo();
    // The "display" column: the JSON of the display info.
    static std::string ConvertDisplayInfo();
};

}  // namespace Data
