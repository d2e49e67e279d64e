/*
 * Declares the logo screen, picks the logos and the closing object out of an instance of it, and
 * plays them. The handles have to be filled before Start, which begins one fade per logo and,
 * independently, the wait that loads the login scene. A fade takes 0.5 + 1 + 0.5 = 2 s, which
 * leaves 0.2 s for the closing object at normal speed.
 */
#include "core/CIScene.h"

#include "core/EnumNames.h"
#include "core/SceneType.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"

namespace Scenes {
namespace {

engine::Routine LoadLoginLater() {
    co_await engine::WaitForSecondsRealtime{CIScene::kLoginDelaySeconds};
    engine::SceneManager::LoadScene(Utils::EnumToString(SceneType::Login));
}

}  // namespace

engine::ScreenDecl CIScene::Declaration() {
    engine::ScreenDecl decl{.className = "CIScene", .templatePath = kTemplate};
    for (const char* path : kLogoPaths) decl.children.push_back(engine::Child<engine::ui::Image>(path));
    decl.children.push_back(engine::Child<engine::GameObject>(kOpenPath));
    return decl;
}

void CIScene::TakeFrom(engine::GameObject& screen) {
    for (const char* path : kLogoPaths) {
        if (engine::GameObject* image = screen.FindChild(path)) {
            // A logo object without an Image gives an empty handle, which Start skips.
            cis.emplace_back(image->GetComponent<engine::ui::Image>());
        }
    }
    open = screen.FindChild(kOpenPath);
}

void CIScene::Start() {
    for (const auto& image : cis) {
        if (image) Fade(*image);
    }
    engine::Engine::Current().scheduler().Start(LoadLoginLater(), {}, Life());
}

void CIScene::Fade(engine::ui::Image& image) {
    image.color = {1, 1, 1, 0};
    engine::TweenManager& tweens = engine::Engine::Current().tweens();
    // The tweens hold a handle, not the image itself, so a step after the image is gone reads 0
    // and writes nothing.
    const engine::Handle<engine::ui::Image> target(&image);
    auto alphaTo = [&tweens, target](float end, float duration) {
        return tweens.To([target] { return target ? target->color.a : 0.f; },
                         [target](float alpha) {
                             if (target) target->color.a = alpha;
                         },
                         end, duration);
    };
    // The middle tween runs from 1 to 1 and so is the hold. With this as the target, OnDestroy can
    // end every logo's sequence in one call.
    tweens.CreateSequence()
        .Append(alphaTo(1, kFadeInSeconds))
        .Append(alphaTo(1, kHoldSeconds))
        .Append(alphaTo(0, kFadeOutSeconds))
        .SetTarget(this)
        .OnComplete([closing = open] {
            if (closing) closing->SetActive(true);
        });
}

void CIScene::OnDestroy() {
    if (engine::Engine::HasCurrent()) engine::Engine::Current().tweens().KillTarget(this);
}

}  // namespace Scenes
