#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Tween.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Image;
}

namespace UIs {

// A black fade over the whole screen, made by its caller from "Prefabs/UI/Scene/UI_FadeOnScene"
// around a scene load, above every popup.
class UI_FadeOnScene : public engine::Component {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/Scene/UI_FadeOnScene";
    static constexpr float kSeconds = 0.5f;
    static constexpr int kSortingOrder = 200;

    // It reads no child by name; its template is checked with the other screens'.
    static engine::ScreenDecl Declaration() { return {.className = "UI_FadeOnScene", .templatePath = kTemplate}; }

    // From clear to opaque black, then finish runs; it stays black.
    void FadeIn(std::function<void()> finish);
    // From opaque black to clear, then the overlay's object is destroyed.
    void FadeOut();

    void OnDestroy() override;

    // The black of the image from alpha `from` to `to` over kSeconds, then done; done at once
    // without an image. Killing the answered tween stops it; it ends quietly with its image.
    static engine::TweenId FadeBlack(engine::ui::Image* image, float from, float to, std::function<void()> done);

private:
    // Takes the image and puts the overlay on top.
    engine::ui::Image* Prepare();
    void AlphaTo(float from, float to, std::function<void()> done);

    engine::TweenId fade_;
};

}  // namespace UIs
