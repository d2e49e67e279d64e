/*
 * Keeps scene builders by name and changes scenes in two steps: Request checks and stores a name,
 * and ApplyPending later clears the world and runs that builder.
 */
#include "engine/SceneManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

void SceneRegistry::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool SceneRegistry::Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

bool SceneRegistry::Request(std::string_view name) {
    if (!Has(name)) {
        Log::Error("Unknown scene: ", name);
        return false;
    }
    pending_ = std::string(name);
    return true;
}

void SceneRegistry::ApplyPending(World& world) {
    if (pending_.empty()) return;
    // Taken out first, so a scene requested by the builder stays pending for the next call.
    const std::string name = std::move(pending_);
    pending_.clear();
    world.ClearScene();
    world.FlushDestroyed();
    active_ = name;
    Log::Info("Scene loaded: ", name);
    // Request admits registered names only and no method removes one, so the lookup finds its
    // builder.
    builders_.find(name)->second();
}

bool SceneManager::LoadScene(std::string_view name) { return Engine::Current().LoadScene(name); }

const std::string& SceneManager::ActiveSceneName() { return Engine::Current().scenes().ActiveSceneName(); }

}  // namespace engine
