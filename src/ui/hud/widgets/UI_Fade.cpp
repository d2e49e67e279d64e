/*
 * Drives the layer's image between clear and black with a single tween, whose id is kept in
 * tween_. FadeIn and FadeOut both kill the previous tween before starting theirs, so two fades do
 * not fight over the image.
 */
#include "ui/hud/widgets/UI_Fade.h"

#include <utility>

#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/hud/UI_FadeOnScene.h"

namespace UIs {

engine::ScreenDecl UI_Fade::Declaration() {
    return UIBases::DeclareScreen<UI_Fade>(Managers::Base::UIManager::kSceneFolder, true);
}

bool UI_Fade::Init() {
    if (!UI_Scene::Init()) return false;
    fade_ = engine::Handle<engine::ui::Image>(gameObject().GetComponent<engine::ui::Image>());
    gameObject().GetOrAddComponent<engine::ui::Canvas>()->SetSortingOrder(kSortingOrder);
    return true;
}

void UI_Fade::OnDestroy() {
    // The layer may be destroyed while no engine is current, and then there is no tween manager to
    // ask.
    if (engine::Engine::HasCurrent()) engine::Engine::Current().tweens().Kill(tween_);
}

void UI_Fade::FadeIn(std::function<void()> finish) {
    Init();
    engine::Engine::Current().tweens().Kill(tween_);
    tween_ = UI_FadeOnScene::FadeBlack(fade_.Get(), 0, 1, std::move(finish));
}

void UI_Fade::FadeOut() {
    Init();
    engine::Engine::Current().tweens().Kill(tween_);
    // The callback holds a handle, not a bare this, because the layer may be gone when the tween
    // ends.
    tween_ = UI_FadeOnScene::FadeBlack(fade_.Get(), 1, 0, [self = engine::Handle<UI_Fade>(this)] {
        if (!self) return;
        if (auto* resources = Managers::Manager::Resource()) resources->Destroy(&self->gameObject());
    });
}

}  // namespace UIs
