#pragma once

#include <array>
#include <string_view>

#include "core/UI_Popup.h"
#include "engine/Routine.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class DbInAppShop;
}
namespace engine::ui {
class Text;
}

namespace UIs {

// The offer of a stage-unlock package when its stage is reached: its rewards, price and limit,
// and the 24 hours the offer runs, which showing it starts.
class UI_OncePackage : public UIBases::UI_Popup {
public:
    static constexpr const char* kCost = "T_Cost";
    static constexpr const char* kLimit = "T_Limit";
    static constexpr const char* kBuy = "B_Buy";
    static constexpr const char* kClose = "B_Close";
    // Each stage-unlock package has a template of its own, named by its row's Resource.
    static constexpr std::array<std::string_view, 4> kTemplates{"Shop_Stage100", "Shop_Stage200", "Shop_Stage300",
                                                                "Shop_Stage500"};

    IDLE_BIND_ENUM(Texts, T_ResetTime)
    IDLE_BIND_ENUM(Objects, G_PackageRewards)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, Objects>>;

    static engine::ScreenDecl Declaration(std::string_view templateName);

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}

    void Set(const Data::DbInAppShop& row);

private:
    engine::Routine CountDown();

    const Data::DbInAppShop* item_ = nullptr;
};

}  // namespace UIs
