#include "platform/nrbf/Graph.h"

namespace platform::nrbf {

namespace {
// Room for the dense table beyond the ids seen, so the first objects need no growth steps.
constexpr std::size_t kDenseSlack = 1024;


std::size_t Magnitude(std::int32_t id) {
    return static_cast<std::size_t>(id < 0 ? -static_cast<std::int64_t>(id) : id);
}
} // namespace

bool ObjectIndex::Add(std::int32_t id, std::size_t position) {
    if (Find(id)) {
        return false;
    }
    ++count_;
    const std::size_t slot = Magnitude(id);
    std::vector<std::size_t>& dense = id < 0 ? negative_ : positive_;
    if (id != 0 && slot < 2 * count_ + kDenseSlack) {
        if (slot >= dense.size()) {
            dense.resize(slot + 1);
        }
        dense[slot] = position + 1;
    } else {
        sparse_.emplace(id, position);
    }
    return true;
}

std::optional<std::size_t> ObjectIndex::Find(std::int32_t id) const {
    const std::size_t slot = Magnitude(id);
    const std::vector<std::size_t>& dense = id < 0 ? negative_ : positive_;
    if (id != 0 && slot < dense.size() && dense[slot] != 0) {
        return dense[slot] - 1;
    }
    const auto found = sparse_.find(id);
    return found == sparse_.end() ? std::nullopt : std::optional<std::size_t>(found->second);
}

const Object* Graph::Find(std::int32_t id) const {
    const std::optional<std::size_t> position = index_.Find(id);
    return position ? &objects_[*position] : nullptr;
}

const Object* Graph::Resolve(const Value& value) const {
    return value.IsReference() ? Find(value.ReferenceId()) : nullptr;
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
