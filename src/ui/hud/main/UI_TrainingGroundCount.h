#pragma once

#include <functional>

#include "core/UI_Scene.h"
#include "engine/Routine.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/BindEnum.h"
#include "engine/ui/Text.h"

namespace UIs {

// The training ground's last seconds, counted down in large figures over the field.
class UI_TrainingGroundCount : public UIBases::UI_Scene {
public:
    IDLE_BIND_ENUM(Texts, T_Count)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>>;
    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return false; }

    // Shows seconds, seconds - 1, ... 1, a real second each; then done runs and the layer closes.
    void Count(int seconds, std::function<void()> done);

private:
    engine::Routine Counting(int seconds, std::function<void()> done);
};

}  // namespace UIs
