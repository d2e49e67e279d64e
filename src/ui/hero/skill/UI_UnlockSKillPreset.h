#pragma once

#include <functional>
#include <memory>

#include "core/EventsManager.h"
#include "core/UI_Popup.h"
#include "data/Enums.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class DbInGameShop;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// The small popup that sells one locked preset slot (a skill or an ability preset) for dia: its
// price, and the unlock button, grey while the dia does not cover it.
class UI_UnlockSKillPreset : public UIBases::UI_Popup {
public:
    static constexpr int kUnlockedToast = 200027;

    IDLE_BIND_ENUM(Images, B_Unlock)
    IDLE_BIND_ENUM(Texts, T_Cost)
    IDLE_BIND_ENUM(GameObjects, IMG_Dimmed)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Image, Images>, UIBases::Binds<engine::ui::Text, Texts>,
                             UIBases::Binds<engine::GameObject, GameObjects>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}
    void OnEnable() override;
    void OnDisable() override;

    // Offers the shop row that sells the preset currency; whenBuy runs once it is bought.
    void Set(Data::CurrencyType preset, std::function<void()> whenBuy);
    bool UnlockCondition() const;
    void OnUnlockButtonClicked();

    const Data::DbInGameShop* Shop() const { return shop_; }

private:
    void WhenDiaChanged();

    std::unique_ptr<Utils::EventsManager> diaEventManager_;
    const Data::DbInGameShop* shop_ = nullptr;
    std::function<void()> whenBuy_;
};

}  // namespace UIs
