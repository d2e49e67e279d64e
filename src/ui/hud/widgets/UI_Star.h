#pragma once

#include "core/UI_Base.h"
#include "engine/template/ScreenCatalog.h"

namespace UIs {

// The row of seven awakening stars: the first `count` show.
class UI_Star : public UIBases::UI_Base {
public:
    IDLE_BIND_ENUM(GameObjects, IMG_Stars1, IMG_Stars2, IMG_Stars3, IMG_Stars4, IMG_Stars5, IMG_Stars6, IMG_Stars7)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>>;

    static constexpr int kStars = 7;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    // An awakening level, 0 to 7.
    void Set(int count);
};

}  // namespace UIs
