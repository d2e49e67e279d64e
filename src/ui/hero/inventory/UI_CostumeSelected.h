#pragma once

#include <cstdint>
#include <memory>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "data/UIField.h"
#include "engine/template/ScreenCatalog.h"
#include "platform/time/DateTime.h"

namespace Data {
class DbCostume;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// The costume tab's panel: what the selected costume gives, whether it is owned and worn, and
// either its wear button, its way to the shop while on sale, or how to get it.
class UI_CostumeSelected : public UIBases::UI_Base {
public:
    static constexpr int kTakeOffText = 210085;
    static constexpr int kWearText = 210086;
    static constexpr int kPromotionText = 210265;
    static constexpr int kBuyText = 210266;
    static constexpr const char* kTemplate = "Prefabs/UI/SubItem/UI_CostumeSelected";

    IDLE_BIND_ENUM(Texts, T_Name, T_OwnEffect, T_Grade, T_Equip, T_Condition)
    IDLE_BIND_ENUM(Images, IMG_Grade, IMG_Costume, B_Equip)
    IDLE_BIND_ENUM(GameObjects, IMG_DontHave, B_LeftMove, B_RightMove, B_Equip, Condition)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::ui::Image, Images>,
                             UIBases::Binds<engine::GameObject, GameObjects>>;

    static engine::ScreenDecl Declaration();
    // An in-game shop costume with its product sells when it has no text on how else to get it,
    // or while the server time lies inside the product's sale window (both ends included); a
    // product without a length always sells.
    static bool IsOnSale(const Data::DbCostume& costume, platform::DateTime now);

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    void Set(std::int32_t id);
    Data::UIField<std::int32_t>& NowSelected() { return nowSelected_; }
    const Data::DbCostume* Meta() const { return meta_; }

    void WhenEquipChanged();
    void PrevEquipment();
    void NextEquipment();
    void TryEquip();

private:
    void ShowNotOwned();
    void OpenShop();

    std::unique_ptr<Utils::EventsManager> equipEventsManager_;
    const Data::DbCostume* meta_ = nullptr;
    Data::UIField<std::int32_t> nowSelected_{-1};
};

}  // namespace UIs
