/*
 * Places a particle burst at a world position and removes its own layer after a fixed time. Set
 * moves the Reward object, starts CloseLater under a new life token and restarts the burst, while
 * OnDisable ends that token.
 */
#include "ui/hud/notices/UI_RewardEffect.h"

#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "engine/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"

namespace UIs {

engine::ScreenDecl UI_RewardEffect::Declaration() {
    return UIBases::DeclareScreen<UI_RewardEffect>(Managers::Base::UIManager::kSceneFolder, true);
}

bool UI_RewardEffect::Init() {
    if (!UI_Scene::Init()) return false;
    BindAll(Bindings{});
    particle_ = engine::Handle<engine::ParticleSystem>(gameObject().GetComponentInChildren<engine::ParticleSystem>());
    if (auto* canvas = gameObject().GetComponent<engine::ui::Canvas>()) canvas->SetSortingOrder(kSortingOrder);
    return true;
}

void UI_RewardEffect::OnDisable() {
    // A layer released early takes its timed close with it.
    if (life_) life_->alive = false;
    life_.reset();
    UI_Scene::OnDisable();
}

void UI_RewardEffect::Set(engine::Vector3 worldPosition) {
    Init();
    if (engine::GameObject* reward = Get<engine::GameObject>(Objects::Reward)) {
        engine::Transform& place = reward->transform();
        place.SetPosition(worldPosition);
        // The world position is set first and then flattened in the parent's space, so position_
        // holds the local place with z at 0.
        place.localPosition.z = 0;
        position_ = place.localPosition;
    }
    // Ends the earlier timer before a new one starts: with Set called at 0 s and again at 1.5 s,
    // the layer closes at 3.5 s, not at 2 s.
    if (life_) life_->alive = false;
    life_ = std::make_shared<engine::LifeToken>();
    engine::Engine::Current().scheduler().Start(CloseLater(), {}, life_);
    if (engine::ParticleSystem* particle = particle_.Get()) particle->Restart(true);
}

engine::Routine UI_RewardEffect::CloseLater() {
    co_await engine::WaitForSeconds(kLifeSeconds);
    if (auto* ui = Managers::Manager::UI()) ui->CloseSceneUI(this);
}

}  // namespace UIs
