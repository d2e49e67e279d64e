/*
 * Declares the popup that works on a single owned necklace. A caller opens it and then hands it
 * the entity through Set, as the necklace grid cell does when tapped; until then the stored
 * pointer is null. Most widgets are reached through the bound enums, while the paths kept as
 * string constants are looked up by name. The entity is held by plain pointer, so it must outlive
 * the popup's use of it.
 */
#pragma once

#include <memory>

#include "core/EventsManager.h"
#include "core/UI_Popup.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class DbUserNecklace;
}
namespace engine {
struct Sprite;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace UIBases {
class UI_EventHandler;
}

namespace UIs {

class UI_Star;

// A necklace's popup: its stats and the next step of its cycle (growth, awakening or merge) on
// one button, held for growth and merge, tapped for awakening; equipping or taking it off; and
// the owned necklaces before and after it.
class UI_NecklaceGrowth : public UIBases::UI_Popup {
public:
    static constexpr int kLevelText = 210041;
    static constexpr int kMergeText = 210060;
    static constexpr int kGrowthText = 210061;
    static constexpr int kAwakeningText = 210062;
    static constexpr int kUnequipText = 210085;
    static constexpr int kEquipText = 210086;
    static constexpr const char* kEquipSprite = "UI_YesButton_round";
    static constexpr const char* kUnequipSprite = "UI_NoButton_round";
    static constexpr const char* kShortColor = "#FF3737";
    // Matches the three T_AwkStat texts and the three Awk objects in the enums below; changing one
    // means changing the others.
    static constexpr int kAwakeningLines = 3;

    // Children read by path.
    static constexpr const char* kDimmed = "IMG_Dimmed";
    static constexpr const char* kStars = "Panel/G_AwakeningStar";

    IDLE_BIND_ENUM(Texts, T_Name, T_Level, T_Grade1, T_Grade2, T_EquipStat, T_UpgradeCost, T_Upgrade, T_OwnStat,
                   T_AwkStat0, T_AwkStat1, T_AwkStat2, T_AwkCount, T_Equip)
    IDLE_BIND_ENUM(GameObjects, B_Prev, B_Next, Awk0, Awk1, Awk2, UI_Awk_Item, IMG_AwkLock, EffectPosition)
    IDLE_BIND_ENUM(Images, IMG_Grade1, IMG_Equipment1, IMG_Grade2, IMG_Equipment2, IMG_UpgradeIcon, B_Upgrade, B_Equip)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, GameObjects>,
                             UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}
    void OnEnable() override;
    void OnDisable() override;

    // Takes a reference, so the caller must rule out null first. The grid cell does so in its tap
    // condition, which also requires the necklace to be owned.
    void Set(Data::DbUserNecklace& necklace);
    void Upgrade();
    void Equip();

    Data::DbUserNecklace* necklace() const { return necklace_; }

private:
    void SetEquip();
    void LevelInfoSet();
    void SetAwakeningLines(int step);
    void WhenCurrencyChanged();
    void SetUpgradeBtn();
    engine::ui::Text* Text(Texts member) const;
    engine::ui::Image* Image(Images member) const;
    void Show(GameObjects member, bool shown) const;

    // Both entries start as null and are not owned by the popup.
    const engine::Sprite* equipBtnImgs_[2]{};
    // Starts out empty, so it has to be tested before use in code that can run before it is
    // created.
    std::unique_ptr<Utils::EventsManager> currencyEventsManager_;
    Data::DbUserNecklace* necklace_ = nullptr;
    engine::Handle<UI_Star> starUI_;
};

}  // namespace UIs
