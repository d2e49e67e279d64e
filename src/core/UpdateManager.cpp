/*
 * Runs one indexed pass per frame over a list that the called objects may change, with the pass
 * position kept where Remove can correct it.
 */
#include "core/UpdateManager.h"

#include <algorithm>

namespace Managers::Base {

void UpdateManager::Add(Utils::IUpdateable* update) {
    if (!update || std::find(updates_.begin(), updates_.end(), update) != updates_.end()) return;
    updates_.push_back(update);
}

void UpdateManager::Remove(Utils::IUpdateable* update) {
    const auto it = std::find(updates_.begin(), updates_.end(), update);
    if (it == updates_.end()) return;
    const auto position = static_cast<std::size_t>(it - updates_.begin());
    updates_.erase(it);
    // With next_ at 3, removing position 1 shifts the later objects down, so next_ must become 2.
    if (position < next_) --next_;
    if (position < end_) --end_;
}

void UpdateManager::Update() {
    end_ = updates_.size();
    for (next_ = 0; next_ < end_;) updates_[next_++]->OnUpdate();
    next_ = end_ = 0;
}

}  // namespace Managers::Base
