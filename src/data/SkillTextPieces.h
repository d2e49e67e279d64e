#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/EnumNames.h"
#include "data/DbText.h"

namespace Data {

// The colon-separated pieces of a skill's target or action text, read by position.
class SkillTextPieces {
public:
    explicit SkillTextPieces(std::string_view text) : pieces_(SplitParts(text)) {}

    // A piece that is not there throws std::out_of_range.
    std::string_view At(std::size_t index) const;
    std::int32_t Int(std::size_t index) const { return ParseInt32(At(index)); }
    // "." is the decimal point whatever the player's language.
    float Float(std::size_t index) const;
    template <Utils::NamedEnum E>
    E Member(std::size_t index) const {
        return ParseMember<E>(At(index));
    }

private:
    std::vector<std::string_view> pieces_;
};

}  // namespace Data
