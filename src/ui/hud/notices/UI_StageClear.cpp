/*
 * Fills a fixed set of reward slots, then closes into the next run. Init collects the slots and
 * registers the animation hooks; Set fills the slots and records whether dia is among the rewards.
 * The animation event and a touch on the blocker both end in WhenAnimationDone, which reads that
 * record to decide on the dia effect.
 */
#include "ui/hud/notices/UI_StageClear.h"

#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbCurrency.h"
#include "data/Enums.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/hud/notices/UI_RewardEffect.h"

namespace UIs {

engine::ScreenDecl UI_StageClear::Declaration() {
    return UIBases::DeclareScreen<UI_StageClear>(Managers::Base::UIManager::kSceneFolder, true);
}

bool UI_StageClear::Init() {
    // Nothing below runs when the base Init returns false. Set calls Init each time, and another
    // full pass would append the slots to items_ again.
    if (!UI_Scene::Init()) return false;
    // The hooks are registered by name for the class, so the static does it once however many
    // overlays are built.
    static const bool registered = [] {
        engine::AnimationEvents::Register("PlayParticles", &UI_StageClear::PlayParticles);
        engine::AnimationEvents::Register("WhenAnimationDone", &UI_StageClear::WhenAnimationDone);
        return true;
    }();
    static_cast<void>(registered);
    BindAll(Bindings{});
    SetUpOverlay(kSortingOrder);
    if (engine::GameObject* slots = Get<engine::GameObject>(Objects::Rewards)) {
        for (std::size_t i = 0; i < slots->childCount(); ++i) {
            items_.emplace_back(slots->GetChild(i)->GetOrAddComponent<UI_StageRewardItem>());
        }
    }
    BindTouchClose(Get<engine::GameObject>(Objects::IMG_BlockTouch), [this] { WhenAnimationDone(); });
    return true;
}

void UI_StageClear::Set(const std::vector<UIReward>& rewards) {
    Init();
    DisableTouchClose();
    PlaySound(Managers::Base::SFXType::Reward);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        UI_StageRewardItem* slot = items_[i].Get();
        if (!slot) continue;
        const bool shown = i < rewards.size();
        slot->gameObject().SetActive(shown);
        if (shown) slot->Set(rewards[i]);
    }
    haveDia_ = false;
    // Looks through the whole list, not only what fits: with four slots and dia as the fifth
    // reward, no slot shows the dia but its effect still plays at the close.
    for (const UIReward& reward : rewards) {
        haveDia_ = haveDia_ || (reward.currency && reward.currency->Id == Data::CurrencyType::Dia);
    }
}

void UI_StageClear::PlayParticles() {
    RestartParticle(Get<engine::ParticleSystem>(Particles::FeatherExplosion));
    RestartParticle(Get<engine::ParticleSystem>(Particles::MagicDust));
}

void UI_StageClear::WhenAnimationDone() {
    // The event and the touch can both arrive, and a second one must not show another effect or
    // fade again.
    if (IsClosing()) return;
    if (haveDia_) {
        if (auto* effect = Managers::Manager::UI()->ShowSceneUI<UI_RewardEffect>()) effect->Set({0, 0, 0});
    }
    // At a first clear the field waits for this close to start the next run.
    FadeAndClose([] { StartNextRunOn(Data::FieldType::Stage, true); });
}

int UI_StageClear::ShownSlots() const {
    int shown = 0;
    for (const auto& slot : items_) shown += slot && slot->gameObject().activeSelf() ? 1 : 0;
    return shown;
}

}  // namespace UIs
