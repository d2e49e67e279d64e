#include "platform/nrbf/Graph.h"

#include <algorithm>

namespace platform::nrbf {

namespace {
// Room for the dense table beyond the ids seen, so the first objects need no growth steps.
constexpr std::size_t kDenseSlack = 1024;
} // namespace

bool ObjectIndex::Add(std::int32_t id, std::size_t position) {
    const std::size_t slot = Magnitude(id);
    std::vector<std::size_t>& dense = id < 0 ? negative_ : positive_;
    // An id kept sparse while the dense table was shorter is still found there.
    if (Find(id)) {
        return false;
    }
    if (id != 0 && (slot < denseIds_ || slot < 2 * (count_ + 1) + kDenseSlack)) {
        if (slot >= dense.size()) {
            // Ids mostly come one past the last, so the table grows by doubling, not by one.
            dense.resize(std::max(slot + 1, 2 * dense.size()));
        }
        dense[slot] = position + 1;
    } else {
        sparse_.emplace(id, position);
    }
    ++count_;
    return true;
}

std::optional<std::size_t> ObjectIndex::FindSparse(std::int32_t id) const {
    const auto found = sparse_.find(id);
    return found == sparse_.end() ? std::nullopt : std::optional<std::size_t>(found->second);
}

const Value* Graph::Member(const ClassObject& object, std::string_view name) const {
    const ClassInfo& info = ClassOf(object);
    for (std::size_t i = 0; i < info.members.size(); ++i) {
        if (info.members[i].name == name) {
            return &object.values[i];
        }
    }
    return nullptr;
}

} // namespace platform::nrbf
