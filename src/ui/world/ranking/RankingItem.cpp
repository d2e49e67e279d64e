/*
 * Holds a ranking entry's level, title, profile and country code, and fills them from one text
 * whose parts are separated by '|'. Missing or malformed numbers become 0 instead of failing.
 */
#include "ui/world/ranking/RankingItem.h"

#include <charconv>
#include <utility>

#include "engine/SplitText.h"

namespace UIs {

void RankingItem::Set(std::int32_t level, std::int32_t title, std::int32_t profile, std::string countryCode) {
    this->level = level;
    this->title = title;
    this->profile = profile;
    this->countryCode = std::move(countryCode);
}

void RankingItem::ReadExtraData(const std::string& extraData) {
    // "12|3|7|KR" gives level 12, title 3, profile 7 and country KR; "12" alone leaves the other
    // numbers 0 and the country empty.
    const std::vector<std::string> parts = engine::SplitText(extraData, '|');
    auto number = [&parts](std::size_t at) {
        return at < parts.size() ? WholeNumber(parts[at]) : 0;
    };
    Set(number(0), number(1), number(2), parts.size() > 3 ? parts[3] : std::string());
}

std::int32_t WholeNumber(std::string_view text) {
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be a number in range: "12a" stops at the letter and gives 0, as does
    // an empty text.
    return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

std::vector<RankingEntry> DeepCopy(const std::vector<RankingEntry>& entries) {
    std::vector<RankingEntry> copy;
    copy.reserve(entries.size());
    // Each item is copied into a new shared object, so changing the copy leaves the source alone.
    // Entries must not be null.
    for (const RankingEntry& entry : entries) copy.push_back(std::make_shared<RankingItem>(*entry));
    return copy;
}

}  // namespace UIs
