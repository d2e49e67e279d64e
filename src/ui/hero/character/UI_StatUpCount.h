#pragma once

#include <cstdint>

#include "core/UI_Base.h"
#include "data/DbField.h"
#include "engine/GameObject.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/Image.h"

namespace UIs {

// The step of the upgrade buttons, 1, 10 or Max (-1), chosen once for every row of a tab and kept
// in a setting: the chosen button is lit and marked.
class UI_UpCount : public UIBases::UI_Base {
public:
    IDLE_BIND_ENUM(GameObjects, IMG_X1Check, IMG_X10Check, IMG_MaxCheck)
    IDLE_BIND_ENUM(Images, B_X1, B_X10, B_Max)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>,
                                          UIBases::Binds<engine::ui::Image, Images>>;

    bool Init() override;
    void ChangeCount(std::int32_t count);
    void SetCheckMark();

protected:
    // The setting the selector shows and its writer.
    virtual const Data::DbField<std::int32_t>& Setting() const = 0;
    virtual void Write(std::int32_t count) = 0;
};

// The stat tab's step (the setting StatUpCount).
class UI_StatUpCount final : public UI_UpCount {
public:
    static engine::ScreenDecl Declaration();

protected:
    const Data::DbField<std::int32_t>& Setting() const override;
    void Write(std::int32_t count) override;
};

// The level-point rows' step (the setting LevelUpCount).
class UI_LevelUpCount final : public UI_UpCount {
public:
    static engine::ScreenDecl Declaration();

protected:
    const Data::DbField<std::int32_t>& Setting() const override;
    void Write(std::int32_t count) override;
};

}  // namespace UIs
