/*
 * Keeps a process-wide table from function name to per-class callbacks and delivers a clip event
 * to the components of one object. Registration fills the table through Add. Send copies both the
 * component list and the matching callbacks before calling any of them, so a callback may change
 * either. A name that reaches no component is logged once.
 */
#include "engine/anim/AnimationEvents.h"

#include <map>
#include <set>
#include <typeindex>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {
namespace {

struct Entry {
    std::type_index type;
    std::function<bool(Component&, const ClipEvent&)> call;
};

std::map<std::string, std::vector<Entry>, std::less<>>& Handlers() {
    static std::map<std::string, std::vector<Entry>, std::less<>> handlers;
    return handlers;
}

}  // namespace

// Holds at most one entry per class and name: registering again replaces the callback and keeps
// its place in the order.
void AnimationEvents::Add(std::string function, const std::type_info& type, Handler handler) {
    std::vector<Entry>& entries = Handlers()[std::move(function)];
    for (Entry& entry : entries) {
        if (entry.type == type) {
            entry.call = std::move(handler);
            return;
        }
    }
    entries.push_back({type, std::move(handler)});
}

int AnimationEvents::Send(GameObject& object, const ClipEvent& event) {
    int called = 0;
    if (auto it = Handlers().find(event.function); it != Handlers().end()) {
        // Handlers may add or destroy components; those present now are called while alive.
        std::vector<Handle<Component>> targets;
        for (const auto& c : object.components()) targets.emplace_back(c.get());
        const std::vector<Entry> entries = it->second;
        for (const Handle<Component>& target : targets) {
            // A callback answers false when the component is not of its class, and the first that
            // fits ends the search. If a base and a derived class both registered the name, the
            // one registered first gets the call.
            for (const Entry& entry : entries) {
                Component* c = target.Get();
                if (c && entry.call(*c, event)) {
                    ++called;
                    break;
                }
            }
        }
    }
    if (called == 0) {
        static std::set<std::string, std::less<>> reported;
        if (reported.insert(event.function).second) {
            Log::Warning("No component of '", object.Name(), "' handles the animation event '", event.function, "'");
        }
    }
    return called;
}

}  // namespace engine
