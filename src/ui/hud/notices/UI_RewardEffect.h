#pragma once

#include <memory>

#include "core/UI_Scene.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/template/ScreenCatalog.h"

namespace engine {
class ParticleSystem;
}

namespace UIs {

// A reward fly-in: a particle burst at a world position; each showing is a layer of its own,
// which closes itself after 2 s.
class UI_RewardEffect : public UIBases::UI_Scene {
public:
    static constexpr int kSortingOrder = 11;
    static constexpr float kLifeSeconds = 2;

    IDLE_BIND_ENUM(Objects, Reward)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return false; }
    void OnDisable() override;

    void Set(engine::Vector3 worldPosition);

    // The local position last given to "Reward".
    engine::Vector3 Position() const { return position_; }

private:
    engine::Routine CloseLater();

    engine::Handle<engine::ParticleSystem> particle_;
    engine::Vector3 position_{};
    // Owns the timed close; a release of the layer ends it.
    std::shared_ptr<engine::LifeToken> life_;
};

}  // namespace UIs
