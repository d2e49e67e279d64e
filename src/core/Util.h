#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "platform/time/DateTime.h"

class Util {
public:
    Util() = delete;

    // Reads the server's time text, exactly "yyyy-MM-ddTHH:mm:ss.fffZ", as a UTC time; any other
    // form throws platform::FormatError.
    static platform::DateTime DateTimeParse(std::string_view dateString);

    // The first component T whose object is named name (an empty name matches any). Recursive:
    // over go and its active descendants, depth-first, go first. Otherwise over go's direct
    // children in order, passing over a matching child without a T. None for no go or no match.
    template <class T>
    static T* FindChild(engine::GameObject* go, std::string_view name = {}, bool isRecursive = false);
    // The same for the objects themselves.
    static engine::GameObject* FindChild(engine::GameObject* go, std::string_view name = {}, bool isRecursive = false);

    template <class T>
    static T* GetOrAddComponent(engine::GameObject& go) {
        return go.GetOrAddComponent<T>();
    }

    // A deep copy of a list of plain records: every element copied, none shared with the list
    // (reward lists and ranking entries are edited by the screens that show them).
    template <class T>
    static std::vector<T> Clone(const std::vector<T>& list) {
        return list;
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> Clone(const std::vector<std::shared_ptr<T>>& list) {
        std::vector<std::shared_ptr<T>> copy;
        copy.reserve(list.size());
        for (const auto& element : list) copy.push_back(element ? std::make_shared<T>(*element) : nullptr);
        return copy;
    }

private:
    static bool Matches(const engine::GameObject& object, std::string_view name) {
        return name.empty() || object.Name() == name;
    }
};

template <class T>
T* Util::FindChild(engine::GameObject* go, std::string_view name, bool isRecursive) {
    if (!go) return nullptr;
    if (isRecursive) {
        for (T* found : go->GetComponentsInChildren<T>()) {
            if (Matches(dynamic_cast<engine::Component&>(*found).gameObject(), name)) return found;
        }
        return nullptr;
    }
    for (std::size_t i = 0; i < go->childCount(); ++i) {
        engine::GameObject* child = go->GetChild(i);
        if (!child->IsAlive() || !Matches(*child, name)) continue;
        if (T* found = child->GetComponent<T>()) return found;
    }
    return nullptr;
}
