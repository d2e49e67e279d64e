#pragma once

#include <cstdint>
#include <string>

namespace UIs::PlayerLook {

inline constexpr int kNoTitleText = 210160;

// The title's coloured name; the no-title text for 0 and for a title the table does not know.
std::string TitleText(std::int32_t title);
// The profile picture's sprite name; the empty sprite for a picture the table does not know.
std::string ProfileSprite(std::int32_t profile);

}  // namespace UIs::PlayerLook
