#include "engine/anim/Animated.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"

namespace engine {
namespace {

// Null where a component went; compacted when no pass is running.
std::vector<Animated*>& Live() {
    static std::vector<Animated*> live;
    return live;
}

int g_passDepth = 0;

}  // namespace

Animated::Animated() { Live().push_back(this); }

Animated::~Animated() {
    auto& live = Live();
    auto it = std::find(live.begin(), live.end(), this);
    if (it == live.end()) return;
    if (g_passDepth > 0) {
        *it = nullptr;
    } else {
        live.erase(it);
    }
}

void Animated::Install(Engine& engine) {
    TimeState& time = engine.time();
    engine.AddSystem(FramePhase::Animation, [&time] { AdvanceAll(time.frame.deltaTime, time.frame.unscaledDeltaTime); });
}

void Animated::AdvanceAll(float deltaTime, float unscaledDeltaTime) {
    auto& live = Live();
    ++g_passDepth;
    // Components made during the pass start moving next frame.
    const std::size_t count = live.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animated* a = live[i];
        if (a && a->IsAlive() && a->isActiveAndEnabled()) a->Advance(deltaTime, unscaledDeltaTime);
    }
    if (--g_passDepth == 0) std::erase(live, nullptr);
}

}  // namespace engine
