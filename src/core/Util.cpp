/*
 * Turns strict time text into a time or throws, and finds objects by name, either among direct
 * children or down the active subtree.
 */
#include "core/Util.h"

#include <string>

#include "platform/FormatError.h"

platform::DateTime Util::DateTimeParse(std::string_view dateString) {
    if (auto time = platform::DateTime::TryParseIsoMilliseconds(dateString)) {
        return *time;
    }
    throw platform::FormatError("String '" + std::string(dateString) + "' was not recognized as a valid DateTime.");
}

engine::GameObject* Util::FindChild(engine::GameObject* go, std::string_view name, bool isRecursive) {
    if (!go) return nullptr;
    if (isRecursive) {
        // An inactive start gives null even when its own name matches.
        if (!go->activeInHierarchy()) return nullptr;
        engine::GameObject* result = nullptr;
        go->Visit(
            [&](engine::GameObject& object) {
                if (Matches(object, name)) result = &object;
                // False ends the visit, so the first match is kept.
                return result == nullptr;
            },
            false);
        return result;
    }
    for (std::size_t i = 0; i < go->childCount(); ++i) {
        engine::GameObject* child = go->GetChild(i);
        // Inactive children count here; only those no longer alive are passed over.
        if (child->IsAlive() && Matches(*child, name)) return child;
    }
    return nullptr;
}
