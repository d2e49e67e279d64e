#pragma once

#include <memory>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class DbDropEventShop;
}
namespace engine::ui {
class Text;
}

namespace UIs {

// One card of the event shop: the reward, its price in event coins, the purchases left, a
// sold-out mark and a pulsing badge while the coins held pay for it.
class UI_EventShop_Item : public UIBases::UI_Base {
public:
    static constexpr const char* kItem = "IMG_Item";
    static constexpr const char* kName = "T_Name";
    static constexpr const char* kBuy = "B_Buy";

    IDLE_BIND_ENUM(Texts, T_Count, T_Cost)
    IDLE_BIND_ENUM(Objects, IMG_SoldOutBG, IMG_Badge)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, Objects>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetInfo(const Data::DbDropEventShop& row);
    bool BuyCondition() const;
    void WhenEventMoneyChanged();
    void WhenBuyCountChanged();
    void Buy();

private:
    std::unique_ptr<Utils::EventsManager> eventMoneyChangeEventManager_;
    const Data::DbDropEventShop* item_ = nullptr;
};

}  // namespace UIs
