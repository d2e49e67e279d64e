#pragma once

#include <functional>

#include "core/UI_Scene.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/BindEnum.h"
#include "engine/ui/Text.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace UIs {

// A count-down in large figures over the field, blocking touches: 3, 2, 1 over a dimmed screen
// before a ground run starts, and the training ground's last ten seconds.
class UI_TrainingGroundCount : public UIBases::UI_Scene {
public:
    enum class EffectType { Punch = 0, Scale = 1 };

    static constexpr int kSortingOrder = 201;
    // Only the count before a ground run dims the screen and punches its figures.
    static constexpr int kDimmedCount = 3;
    static constexpr const char* kDimmed = "IMG_Dimmed";
    // The template's clip on the count text that the Scale effect restarts.
    static constexpr const char* kScaleState = "Scale";
    static constexpr float kPunchSeconds = 0.2f;
    static constexpr int kPunchVibrations = 12;
    static constexpr float kPunchElasticity = 1;

    IDLE_BIND_ENUM(Texts, T_Count)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>>;
    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }

    // Shows count, count - 1, ... 1, a second of game time each; then done runs and the layer
    // closes. A count of 0 or less runs done and closes at once.
    void Count(int count, std::function<void()> done);

private:
    engine::Routine Counting(int count, EffectType effect, std::function<void()> done);
    void PlayEffect(EffectType effect);

    engine::Handle<engine::GameObject> dimmed_;
    engine::Handle<engine::Animator> countScaleAnim_;
    engine::Handle<engine::ui::Text> countText_;
};

}  // namespace UIs
