#pragma once

#include <optional>
#include <vector>

#include "core/DynamicScroll.h"
#include "core/UI_Popup.h"
#include "engine/Routine.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/hero/inventory/UI_Collection_Item.h"

namespace Features {
class DynamicScrollRect;
}
namespace engine::ui {
class Image;
}

namespace UIs {

// The wisdom collections, weapon ones and accessory ones on two tabs: open collections first,
// each group by id; a claim moves its row behind the open ones.
class UI_Collection : public UIBases::UI_Popup {
public:
    static constexpr const char* kRowTemplate = "Prefabs/UI/SubItem/UI_Collection_Item";
    static constexpr const char* kTabSprite = "UI_TAB_Btn";
    static constexpr const char* kSelectedTabSprite = "UI_TAB_Btn_Selected";
    static constexpr float kTabY = 22.83f;
    static constexpr float kSelectedTabY = 7.92f;

    // Children read by path.
    static constexpr const char* kScrollView = "Panel/Scroll View";
    static constexpr const char* kDimmed = "IMG_Dimmed";
    static constexpr const char* kWeaponBadge = "Panel/Tabs/B_WeaponTab/IMG_WeaponBadge";
    static constexpr const char* kAccessoryBadge = "Panel/Tabs/B_AccessoryTab/IMG_AccessoryBadge";

    // The tabs, by the index of their button's image.
    IDLE_BIND_ENUM(Images, B_WeaponTab, B_AccessoryTab)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}

    // 0 sorts both lists, 1 the weapon list, 2 the accessory list; needRefresh refills the rows
    // in view.
    void SortData(int select, bool needRefresh);
    void OnTabClicked(Images tab);

    std::optional<Images> CurOpened() const { return curOpened_; }
    const std::vector<CollectionItem>& Shown() const { return collections_.RawDataList(); }
    bool IsBuilt() const { return built_; }
    Features::DynamicScroll<CollectionItem, UI_Collection_Item>& Collections() { return collections_; }

private:
    engine::Routine BuildNextFrame();
    void Build();
    void SetTab(Images tab, bool selected);
    std::vector<CollectionItem>& ListOf(Images tab);

    std::optional<Images> curOpened_;
    Features::DynamicScroll<CollectionItem, UI_Collection_Item> collections_;
    std::vector<CollectionItem> weaponCollectionData_;
    std::vector<CollectionItem> accessoryCollectionData_;
    bool built_ = false;
};

}  // namespace UIs
