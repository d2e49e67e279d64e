#pragma once

#include <string>
#include <vector>

namespace Managers {

// A service id per platform.
struct AdsIds {
    std::string ios_ID;
    std::string aos_ID;
    // The Android id on Android, the other one elsewhere.
    const std::string& GetID() const;
};

// The mediation account's ids: the app key and one zone id per rewarded slot type.
struct AdsSetting {
    AdsIds adAppKey;
    std::vector<AdsIds> rewardID;
};

}  // namespace Managers
