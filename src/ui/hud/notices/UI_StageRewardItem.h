#pragma once

#include <cstdint>

#include "core/UI_Base.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace Data {
class DbCurrency;
}

namespace UIs {

// One reward line of the stage-clear overlay: a currency and its amount.
struct UIReward {
    const Data::DbCurrency* currency = nullptr;
    std::int64_t count = 0;
};

// A fixed reward slot of the stage-clear overlay: the currency's icon and the plain amount.
class UI_StageRewardItem : public UIBases::UI_Base {
public:
    IDLE_BIND_ENUM(Images, IMG_Item)
    IDLE_BIND_ENUM(Texts, T_Reward)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Image, Images>, UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void Set(const UIReward& reward);
};

}  // namespace UIs
