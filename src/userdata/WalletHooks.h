#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/DbReward.h"
#include "data/Enums.h"
#include "platform/time/DateTime.h"

namespace Utils {
class IBackgroundChecker;
}

namespace Data {

// What the wallet and its entries (shelves, buffs, passes, mail) ask of the save snapshot, the
// managers, the backend and the reward toast; what they ask of the game rules goes through the
// seams of StatRules.h and CurrencyRules.h. An empty slot is skipped; a question to it gets the
// fallback its user names.
struct WalletHooks {
    // The Info record's currencyResetDate: when the wallet's day change last ran.
    std::function<platform::DateTime()> currencyResetDate;
    std::function<void(platform::DateTime)> setCurrencyResetDate;

    // BackgroundManager.Add and Remove; adding a registered checker again does nothing.
    std::function<void(Utils::IBackgroundChecker&)> addBackgroundChecker;
    std::function<void(Utils::IBackgroundChecker&)> removeBackgroundChecker;
    // BackendManager.ReceivePostItem: whether the service handed over the post with this key.
    // Empty: no service, so the post is not received.
    std::function<bool(const std::string& inDate)> receivePostItem;
    // The reward toast with its title text id and lines.
    std::function<void(std::int32_t textId, const std::vector<DbReward>&)> showRewardToast;
};

// The process-wide slots.
WalletHooks& WalletRules();

}  // namespace Data
