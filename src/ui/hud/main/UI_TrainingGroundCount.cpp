/*
 * Runs a timed count-down on its own layer, with one of two figure effects chosen by the starting
 * count. Count prepares the layer and starts the Counting routine, which writes a figure, plays
 * its effect and waits, until it runs the callback and closes the layer.
 */
#include "ui/hud/main/UI_TrainingGroundCount.h"

#include <string>
#include <utility>

#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/Ease.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TransformTweens.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"

namespace UIs {

engine::ScreenDecl UI_TrainingGroundCount::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_TrainingGroundCount>(Managers::Base::UIManager::kSceneFolder);
    // Init looks this child up by the same name.
    decl.children = {engine::Child<engine::GameObject>(kDimmed)};
    return decl;
}

bool UI_TrainingGroundCount::Init() {
    if (!UI_Scene::Init()) return false;
    BindAll(Bindings{});
    if (auto* canvas = gameObject().GetComponent<engine::ui::Canvas>()) canvas->SetSortingOrder(kSortingOrder);
    dimmed_ = engine::Handle<engine::GameObject>(gameObject().FindChild(kDimmed));
    countText_ = engine::Handle<engine::ui::Text>(Get<engine::ui::Text>(Texts::T_Count));
    if (engine::ui::Text* text = countText_.Get()) {
        countScaleAnim_ = engine::Handle<engine::Animator>(text->gameObject().GetComponent<engine::Animator>());
    }
    return true;
}

void UI_TrainingGroundCount::Count(int count, std::function<void()> done) {
    // Count may come before the layer's own Init, and the handles used below are set there.
    Init();
    if (engine::GameObject* dimmed = dimmed_.Get()) dimmed->SetActive(count == kDimmedCount);
    // A count of 3 dims and punches; a count of 10 uses Scale throughout, even when its figures
    // reach 3.
    const EffectType effect = count == kDimmedCount ? EffectType::Punch : EffectType::Scale;
    // Tied to the layer: a layer closed early (the run ended) neither runs done nor closes twice.
    engine::Engine::Current().scheduler().Start(Counting(count, effect, std::move(done)), {}, Life());
}

// The callback is taken by value, so the routine's frame owns it across the waits. With count 3
// the figures 3, 2 and 1 each stay a second, and done runs after three seconds, before the layer
// closes.
engine::Routine UI_TrainingGroundCount::Counting(int count, EffectType effect, std::function<void()> done) {
    for (int left = count; left > 0; --left) {
        if (engine::ui::Text* text = countText_.Get()) text->text = std::to_string(left);
        PlayEffect(effect);
        co_await engine::WaitForSeconds{1};
    }
    if (done) done();
    if (Managers::Base::UIManager* ui = Managers::Manager::UI()) ui->CloseSceneUI(this);
}

void UI_TrainingGroundCount::PlayEffect(EffectType effect) {
    engine::ui::Text* text = countText_.Get();
    if (!text) return;
    if (effect == EffectType::Scale) {
        // A text without an animator or without this state still shows its figures, only
        // unanimated.
        if (engine::Animator* scale = countScaleAnim_.Get(); scale && scale->HasState(kScaleState)) {
            scale->Play(kScaleState, 0);
        }
        return;
    }
    engine::TweenManager& tweens = engine::Engine::Current().tweens();
    engine::GameObject& figure = text->gameObject();
    // A punch still running on the figure is ended first, so two never work on its scale together.
    tweens.KillTarget(&figure, true);
    engine::TransformTweens::PunchScale(tweens, figure, engine::Vector3::One(), kPunchSeconds, kPunchVibrations,
                                        kPunchElasticity, engine::Ease::OutQuad);
}

}  // namespace UIs
