#pragma once

#include "core/IUpdateable.h"
#include "engine/Component.h"

namespace engine {
class Camera;
}

namespace Fight {

// Puts a small particle wherever a first finger touches the screen. It lives on the top effect
// camera's object for the whole process.
class TouchEffects final : public engine::Component, public Utils::IUpdateable {
public:
    static constexpr const char* kParticle = "Particles/TouchEffect";
    static constexpr int kPoolCount = 5;
    // The layer of the touch effects, which only the top effect camera draws.
    static constexpr const char* kLayerName = "TopEffect";
    static constexpr int kLayer = 10;

    void Awake() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    engine::Camera* camera_ = nullptr;
};

}  // namespace Fight
