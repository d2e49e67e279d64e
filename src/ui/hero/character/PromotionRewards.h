#pragma once

#include <cstdint>
#include <string>

namespace UIs {

// The reward toast of a salary claim: one line of dia, no next run when it closes.
void ShowDiaToast(const std::string& title, std::int32_t amount);

}  // namespace UIs
