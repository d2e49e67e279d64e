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

// Buying the second or third bookshelf with diamonds from its in-game shop row.
class UI_UnlockBookshelf : public UIBases::UI_Popup {
public:
    static constexpr int kUnlockedToast = 200023;
    static constexpr const char* kDimmedPath = "IMG_Dimmed";

    IDLE_BIND_ENUM(Images, B_Unlock)
    IDLE_BIND_ENUM(Texts, T_Cost)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Image, Images>, UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}

    // buy is Bookshelf2 or Bookshelf3; afterBuy runs once the shelf is bought.
    void Set(Data::CurrencyType buy, std::function<void()> afterBuy);
    bool CanPay() const;
    void Buy();

private:
    void WhenDiaChanged();

    std::unique_ptr<Utils::EventsManager> diaEventManager_;
    const Data::DbInGameShop* shop_ = nullptr;
    std::function<void()> afterBuy_;
};

}  // namespace UIs
