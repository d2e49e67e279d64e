/*
 * Holds one seam object for each wallet hook; the objects are local to this source, so callers
 * reach them through the accessors, which return references.
 */
#include "userdata/WalletHooks.h"

namespace Data {

namespace {
Utils::Seam<IBackgroundCheckers> g_backgroundCheckers("Data::BackgroundCheckers");
Utils::Seam<IPostService> g_postService("Data::PostService");
Utils::Seam<IRewardToast> g_rewardToast("Data::RewardToast");
}  // namespace

Utils::Seam<IBackgroundCheckers>& BackgroundCheckers() { return g_backgroundCheckers; }
Utils::Seam<IPostService>& PostService() { return g_postService; }
Utils::Seam<IRewardToast>& RewardToast() { return g_rewardToast; }

}  // namespace Data
