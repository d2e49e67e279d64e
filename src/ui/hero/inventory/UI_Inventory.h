#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/EventsManager.h"
#include "core/UI_Popup.h"
#include "data/Enums.h"
#include "data/UIField.h"
#include "engine/GameObject.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/hud/guide/GuideScreens.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class Image;
}

namespace UIs {

class UI_InventorySelected;

// The popup of the owned items: weapon and accessory grids beside their detail panel with the
// merge-all and recommended-equip actions, the necklace grid and slots, the relic rows, the
// wisdom view and the costume grids. A tab is named by its button's image index.
class UI_Inventory : public UIBases::UI_Popup, public IGuideScreen, public IGuideList {
public:
    GuideScreen GuideKind() const override { return GuideScreen::Inventory; }
    Data::UIField<bool>* CheckField() override { return &Check(); }
    UIBases::UI_Base* ShownDetail() const override;
    static constexpr int kMergeAllText = 210073;
    static constexpr int kMergedText = 200002;
    static constexpr int kNothingBetterText = 200034;
    static constexpr const char* kTabSprite = "UI_TAB_Btn";
    static constexpr const char* kTabSelectedSprite = "UI_TAB_Btn_Selected";
    static constexpr const char* kCostumeTabSprite = "Btn_Circle01_Gray";
    static constexpr const char* kCostumeTabSelectedSprite = "Btn_Circle01_Brown";

    // Children read by path.
    static constexpr const char* kDimmed = "IMG_Dimmed";
    static constexpr const char* kWeaponParent = "Panel/IMG_InventoryBG/V_Weapon/Viewport/G_WeaponParent";
    static constexpr const char* kAccessoryParent = "Panel/IMG_InventoryBG/V_Accessory/Viewport/G_AccessoryParent";
    static constexpr const char* kRelicParent = "Panel/IMG_InventoryBG/V_Relic/Viewport/G_RelicParent";
    static constexpr const char* kBodyCostumeParent =
        "Panel/IMG_InventoryBG/V_Costume/V_BodyCostume/Viewport/G_BodyCostumeParent";
    static constexpr const char* kWeaponCostumeParent =
        "Panel/IMG_InventoryBG/V_Costume/V_WeaponCostume/Viewport/G_WeaponCostumeParent";
    static constexpr const char* kCostumeSelected = "Panel/IMG_InventoryBG/V_Costume/UI_CostumeSelected";
    static constexpr const char* kWisdomView = "Panel/IMG_WisdomBG/UI_Wisdom";
    static constexpr const char* kSelected = "Panel/IMG_InventoryBG/Equipment/UI_InventorySelected";
    static constexpr const char* kEquipRecommendation = "Panel/IMG_InventoryBG/Equipment/B_EquipRecommendation";
    static constexpr const char* kNecklaceParent = "Panel/IMG_NecklaceBG/V_Necklace/Viewport/G_NecklaceParent";
    static constexpr const char* kNecklaceSlots = "Panel/IMG_NecklaceBG/UI_Necklace";
    static constexpr const char* kEquipEffect = "Panel/IMG_NecklaceBG/B_EquipEffect";
    static constexpr const char* kOwnEffect = "Panel/IMG_NecklaceBG/B_OwnEffect";
    static constexpr const char* kGrowthAllBadge = "Panel/IMG_NecklaceBG/B_GrowthAll/IMG_GrowthAllBadge";
    static constexpr const char* kWeaponBadge = "Panel/Tabs/B_WeaponTab/IMG_WeaponBadge";
    static constexpr const char* kAccessoryBadge = "Panel/Tabs/B_AccessoryTab/IMG_AccessoryBadge";
    static constexpr const char* kNecklaceBadge = "Panel/Tabs/B_NecklaceTab/IMG_NecklaceBadge";
    static constexpr const char* kRelicBadge = "Panel/Tabs/B_RelicTab/IMG_RelicBadge";
    static constexpr const char* kWisdomBadge = "Panel/Tabs/B_WisdomTab/IMG_WisdomBadge";
    // Under each lockable tab button.
    static constexpr const char* kLockIcon = "IMG_LockIcon";

    IDLE_BIND_ENUM(GameObjects, V_Weapon, V_Accessory, V_Relic, V_Costume, V_BodyCostume, V_WeaponCostume, Equipment,
                   IMG_InventoryBG, IMG_NecklaceBG, IMG_WisdomBG)
    IDLE_BIND_ENUM(Images, B_WeaponTab, B_AccessoryTab, B_NecklaceTab, B_RelicTab, B_WisdomTab, B_CostumeTab,
                   B_MergeAll, B_GrowthAll, IMG_BodyCostumeTab, IMG_WeaponCostumeTab, IMG_Body, IMG_Weapon)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>,
                                          UIBases::Binds<engine::ui::Image, Images>>;
    // The six tab buttons, B_WeaponTab to B_CostumeTab.
    static constexpr int kTabs = 6;

    static engine::ScreenDecl Declaration();
    // "UI_NecklaceEquip_Item (<grade>)": the slot of a grade under "UI_Necklace".
    static std::string NecklaceSlotName(Data::GradeType grade);
    // The item kind of the weapon and accessory tabs; NotDefinedValueException for another tab.
    static Data::EquipmentType TabToEquipment(Images tab);

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void ClosePopupUI() override;
    void WhenPopupClosed() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnTabClicked(Images tab);
    // Scrolls the weapon (true) or accessory grid back to its top.
    void MoveToTop(bool isWeapon) override;
    void ChangeCostumeTab();
    bool ConditionMergeAll() const;
    void SetMergeBlock();
    void MergeAll();
    void EquipRecommendation();
    void SetGrowthAllNecklaceBlock();

    std::optional<Images> curOpened() const { return curOpened_; }
    // The weapon and accessory panel; the guide reads what it shows.
    UI_InventorySelected* Selected() const { return selected_.Get(); }
    bool isBodyCostume() const { return isBodyCostume_; }
    // Flips at every tab change; its change event is what listeners want. Its listeners are
    // let go when the popup is hidden.
    Data::UIField<bool>& Check() { return *check_; }

private:
    void BindButtons();
    void MakeGrids();
    void MakeNecklaceSlots();
    // The wisdom view on IMG_WisdomBG; it builds itself when first shown.
    void MakeWisdomView();
    // The body and weapon costume cells, with the costume panel as their panel.
    void MakeCostumeCells();
    // The remembered costume, else the worn body costume, else costume 1.
    void OpenCostumePanel();
    void SetTabs();
    void SetBadges();
    void ShowBackground(GameObjects shown);
    void SetActive(GameObjects member, bool active) const;
    engine::GameObject* Child(const char* path) { return gameObject().FindChild(path); }
    void CloseTab(Images tab);
    void OpenTab(Images tab);
    void SetPrevSelected();
    // The remembered item of the weapon or accessory tab, else the equipped one, else item 1.
    void ShowInPanel(Images tab);
    void ShowCostumeViews() const;
    engine::ui::Image* TabImage(Images tab) const { return Get<engine::ui::Image>(tab); }

    std::optional<Images> curOpened_;
    const engine::Sprite* tabSprites_[2]{};
    const engine::Sprite* costumeTabSprites_[2]{};
    engine::Handle<UI_InventorySelected> selected_;
    std::map<Images, int> prevSelected_;
    engine::Handle<engine::GameObject> weaponParent_;
    engine::Handle<engine::GameObject> accessoryParent_;
    bool isBodyCostume_ = true;
    std::unique_ptr<Utils::EventsManager> canGrowthHandler_;
    std::unique_ptr<Data::UIField<bool>> check_ = std::make_unique<Data::UIField<bool>>(false);
};

}  // namespace UIs
