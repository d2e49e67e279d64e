#pragma once

#include <cstdint>
#include <string_view>

#include "core/EnumNames.h"
#include "data/DbText.h"

namespace Data {

// One weighted entry of a draw table; the weight's unit is the owning table's.
template <Utils::NamedEnum T>
class DbProbability {
public:
    T category{};
    std::int32_t probability = 0;

    // "Member:weight". Any other number of parts leaves the member of value 0 with weight 0.
    explicit DbProbability(std::string_view text) {
        const auto parts = SplitParts(text);
        if (parts.size() != 2) return;
        category = ParseMember<T>(parts[0]);
        probability = ParseInt32(parts[1]);
    }

    friend bool operator==(const DbProbability&, const DbProbability&) = default;
};

}  // namespace Data
