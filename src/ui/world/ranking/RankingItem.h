#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace UIs {

// The three tabs of the ranking popup, in the order of the backend's boards.
enum class RankingType : std::int32_t { Power = 0, Stage = 1, Training = 2 };

// One entry of a ranking tab's list. It is empty until its row has arrived; then it keeps the
// details read from the row's extra data while the popup lives. The tab's list and its recycling
// list share the entries, so a row fills them for both.
struct RankingItem {
    RankingType type = RankingType::Power;
    std::int32_t level = 0;
    std::int32_t title = 0;
    std::int32_t profile = 0;
    std::string countryCode;

    void Set(std::int32_t level, std::int32_t title, std::int32_t profile, std::string countryCode);
    // The details of a leaderboard row's extra data "level|title|profile|country". Parts that are
    // missing or not whole numbers read as 0, so that another player's malformed row shows as
    // far as it can instead of stopping the list.
    void ReadExtraData(const std::string& extraData);
};

// A leaderboard text as a 32-bit whole number; 0 when it is none.
std::int32_t WholeNumber(std::string_view text);

using RankingEntry = std::shared_ptr<RankingItem>;

// Entries of their own with the same values.
std::vector<RankingEntry> DeepCopy(const std::vector<RankingEntry>& entries);

}  // namespace UIs
