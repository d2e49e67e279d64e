/*
 * Tweens the alpha of a black image that covers the screen. FadeIn and FadeOut share AlphaTo,
 * which keeps the running tween in fade_ so that a new fade can replace it.
 */
#include "ui/hud/UI_FadeOnScene.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace UIs {

engine::ui::Image* UI_FadeOnScene::Prepare() {
    gameObject().GetOrAddComponent<engine::ui::Canvas>()->SetSortingOrder(kSortingOrder);
    return gameObject().GetComponentInChildren<engine::ui::Image>(true);
}

engine::TweenId UI_FadeOnScene::FadeBlack(engine::ui::Image* image, float from, float to, std::function<void()> done) {
    if (!image) {
        if (done) done();
        return {};
    }
    image->color = {0, 0, 0, from};
    // The tween keeps a handle, so once the image is destroyed the getter answers 0 and the setter
    // does nothing.
    const engine::Handle<engine::ui::Image> target(image);
    return engine::Engine::Current()
        .tweens()
        .To([target] { return target ? target->color.a : 0.f; },
            [target](float alpha) {
                if (target) target->color.a = alpha;
            },
            to, kSeconds)
        .OnComplete(std::move(done));
}

void UI_FadeOnScene::AlphaTo(float from, float to, std::function<void()> done) {
    engine::ui::Image* image = Prepare();
    // Without this, a FadeOut begun 0.2 s into a FadeIn would leave two tweens writing the same
    // alpha.
    engine::Engine::Current().tweens().Kill(fade_);
    fade_ = FadeBlack(image, from, to, std::move(done));
}

void UI_FadeOnScene::FadeIn(std::function<void()> finish) { AlphaTo(0, 1, std::move(finish)); }

void UI_FadeOnScene::FadeOut() {
    AlphaTo(1, 0, [self = engine::Handle<UI_FadeOnScene>(this)] {
        if (self) engine::GameObject::Destroy(&self->gameObject());
    });
}

void UI_FadeOnScene::OnDestroy() {
    // The engine may already be gone when the object is destroyed at shutdown.
    if (engine::Engine::HasCurrent()) engine::Engine::Current().tweens().Kill(fade_);
}

}  // namespace UIs
