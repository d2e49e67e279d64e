#include "platform/nrbf/Graph.h"

namespace platform::nrbf {

const Object* Graph::Find(std::int32_t id) const {
    auto found = index_.find(id);
    return found == index_.end() ? nullptr : &objects_[found->second];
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
