#pragma once

#include <algorithm>
#include <vector>

#include "data/DbReward.h"

namespace Controller {

// Adds the line to a reward toast's lines: onto the line of the same currency and item when there
// is one, else as a new line at the end.
inline void AddMerged(std::vector<Data::DbReward>& lines, const Data::DbReward& line) {
    const auto same = std::find_if(lines.begin(), lines.end(), [&](const Data::DbReward& held) {
        return held.currencyType == line.currencyType && held.id == line.id;
    });
    if (same != lines.end()) {
        same->count += line.count;
    } else {
        lines.push_back(line);
    }
}

}  // namespace Controller
