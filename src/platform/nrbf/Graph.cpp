#include "platform/nrbf/Graph.h"

namespace platform::nrbf {

namespace {
// Room for the dense table beyond the ids seen, so the first objects need no growth steps.
constexpr std::size_t kDenseSlack = 1024;
} // namespace

bool ObjectIndex::Add(std::int32_t id, std::size_t position) {
    if (Find(id)) {
        return false;
    }
    ++count_;
    const auto slot = static_cast<std::size_t>(id);
    if (id > 0 && slot < 2 * count_ + kDenseSlack) {
        if (slot >= dense_.size()) {
            dense_.resize(slot + 1);
        }
        dense_[slot] = position + 1;
    } else {
        sparse_.emplace(id, position);
    }
    return true;
}

std::optional<std::size_t> ObjectIndex::Find(std::int32_t id) const {
    const auto slot = static_cast<std::size_t>(id);
    if (id > 0 && slot < dense_.size() && dense_[slot] != 0) {
        return dense_[slot] - 1;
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
