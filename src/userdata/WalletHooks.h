#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Seam.h"
#include "data/DbReward.h"

namespace Utils {
class IBackgroundChecker;
}

namespace Data {

// What the wallet's shelves ask of the background manager (BackgroundManager.Add and Remove).
class IBackgroundCheckers {
public:
    virtual ~IBackgroundCheckers() = default;
    // Adding a registered checker again does nothing.
    virtual void Add(Utils::IBackgroundChecker& checker) = 0;
    virtual void Remove(Utils::IBackgroundChecker& checker) = 0;

protected:
    IBackgroundCheckers() = default;
    IBackgroundCheckers(const IBackgroundCheckers&) = default;
    IBackgroundCheckers& operator=(const IBackgroundCheckers&) = default;
};

// What the mailbox asks of the backend (BackendManager.ReceivePostItem).
class IPostService {
public:
    virtual ~IPostService() = default;
    // Whether the service handed over the post with this key.
    virtual bool ReceivePostItem(const std::string& inDate) = 0;

protected:
    IPostService() = default;
    IPostService(const IPostService&) = default;
    IPostService& operator=(const IPostService&) = default;
};

// The reward toast (UI_RewardToast.SetReward): its title text id and lines.
class IRewardToast {
public:
    virtual ~IRewardToast() = default;
    virtual void ShowRewardToast(std::int32_t textId, const std::vector<DbReward>& rewards) = 0;

protected:
    IRewardToast() = default;
    IRewardToast(const IRewardToast&) = default;
    IRewardToast& operator=(const IRewardToast&) = default;
};

Utils::Seam<IBackgroundCheckers>& BackgroundCheckers();
Utils::Seam<IPostService>& PostService();
Utils::Seam<IRewardToast>& RewardToast();

}  // namespace Data
