#pragma once

#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
}

namespace Scenes {

// The logo scene: every logo fades in, holds and fades out at the same time, then the closing
// object shows. Whatever the fades are doing, the login scene follows 2.2 s after the start.
class CIScene : public engine::Component {
public:
    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr float kHoldSeconds = 1.f;
    static constexpr float kFadeOutSeconds = 0.5f;
    // Counted on the unscaled clock, so the hand-over never waits for the fades.
    static constexpr float kLoginDelaySeconds = 2.2f;

    // The logo screen's template and what the scene takes from it.
    static constexpr const char* kTemplate = "Prefabs/Scenes/CIScene";
    static constexpr std::array<const char*, 2> kLogoPaths{"IMG_Logo1", "IMG_Logo2"};
    static constexpr const char* kOpenPath = "Open";
    static engine::ScreenDecl Declaration();

    // Set by the scene's builder, from the screen (TakeFrom) or by hand.
    std::vector<engine::Handle<engine::ui::Image>> cis;
    engine::Handle<engine::GameObject> open;

    // The logos and the closing object of an instance of the template.
    void TakeFrom(engine::GameObject& screen);

    void Start() override;
    void OnDestroy() override;

private:
    void Fade(engine::ui::Image& image);
};

}  // namespace Scenes
