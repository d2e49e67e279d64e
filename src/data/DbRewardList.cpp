/*
 * Parses a list of reward texts all or nothing: a throw discards the lines already read.
 */
#include "data/DbRewardList.h"

namespace Data {

std::vector<DbReward> ParseRewards(const std::vector<std::string>& texts) {
    std::vector<DbReward> rewards;
    rewards.reserve(texts.size());
    for (const std::string& text : texts) rewards.emplace_back(text);
    return rewards;
}

}  // namespace Data
