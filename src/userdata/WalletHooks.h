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

class DbBook;

// What the wallet and its entries (shelves, buffs, passes, mail) ask of the save snapshot, the
// game rules, the managers and the backend. The stat rules are the seam of StatRules.h; the Dia
// log is a slot of EquipmentHooks. An empty slot is skipped; a question to it gets the
// fallback its user names.
struct WalletHooks {
    // The Info record's currencyResetDate: when the wallet's day change last ran.
    std::function<platform::DateTime()> currencyResetDate;
    std::function<void(platform::DateTime)> setCurrencyResetDate;

    // CurrencyController.eventPackagesChanged: raised once per event package offer that ended.
    std::function<void()> eventPackagesChanged;
    // BadgeController.OnBookUpdated: the book red dot follows the shelves.
    std::function<void()> onBookUpdated;
    // BackgroundManager.Add and Remove; adding a registered checker again does nothing.
    std::function<void(Utils::IBackgroundChecker&)> addBackgroundChecker;
    std::function<void(Utils::IBackgroundChecker&)> removeBackgroundChecker;
    // CurrencyController.GetReward for a book: the pets and stones of `count` books.
    std::function<void(const DbBook&, std::int32_t count)> getBookReward;
    // CurrencyController.GetRewards: grants every line in order.
    std::function<void(const std::vector<DbReward>&)> getRewards;
    // BackendManager.ReceivePostItem: whether the service handed over the post with this key.
    // Empty: no service, so the post is not received.
    std::function<bool(const std::string& inDate)> receivePostItem;
    // The reward toast with its title text id and lines.
    std::function<void(std::int32_t textId, const std::vector<DbReward>&)> showRewardToast;
};

// The process-wide slots.
WalletHooks& WalletRules();

}  // namespace Data
