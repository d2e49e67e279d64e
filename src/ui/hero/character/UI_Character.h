#pragma once

#include <array>
#include <optional>

#include "core/UI_Popup.h"
#include "data/Enums.h"
#include "data/UIField.h"
#include "engine/GameObject.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/Image.h"
#include "ui/hud/guide/GuideScreens.h"

namespace engine {
class Sprite;
}

namespace UIs {

class UI_Ability;

// The popup in which the player grows the hero's own numbers: five tabs (stats, levels, titles,
// promotions, abilities), each a view built once with the popup and then only shown or hidden.
class UI_Character : public UIBases::UI_Popup, public IGuideScreen, public IGuideTabs {
public:
    GuideScreen GuideKind() const override { return GuideScreen::Character; }
    Data::UIField<bool>* CheckField() override { return &Check; }
    IDLE_BIND_ENUM(Views, V_Stat, V_Level, V_Title, V_Promotion, V_Ability)
    // A tab is named by its button everywhere; the view of tab n is view n. A button's image is
    // also what moves it.
    IDLE_BIND_ENUM(Tabs, B_StatTab, B_LevelTab, B_TitleTab, B_PromotionTab, B_AbilityTab)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, Views>, UIBases::Binds<engine::ui::Image, Tabs>>;

    static constexpr float kOpenTabY = 9.82f;
    static constexpr float kClosedTabY = 22.62f;
    static constexpr const char* kTabSprite = "UI_TAB_Btn";
    static constexpr const char* kOpenTabSprite = "UI_TAB_Btn_Selected";

    // Children read by path.
    static constexpr const char* kDimmed = "IMG_Dimmed";
    static constexpr const char* kLevel = "Panel/Views/V_Level/Level";
    static constexpr const char* kMyTitle = "Panel/Views/V_Title/MyTitle";
    static constexpr const char* kStatUpCount = "Panel/Views/V_Stat/UI_StatUpCount";
    static constexpr const char* kLevelUpCount = "Panel/Views/V_Level/UI_LevelUpCount";
    static constexpr const char* kStatParent = "Panel/Views/V_Stat/Scroll/Viewport/StatParent";
    static constexpr const char* kLevelParent = "Panel/Views/V_Level/Scroll/Viewport/LevelParent";
    static constexpr const char* kTitleParent = "Panel/Views/V_Title/Scroll/Viewport/TitleParent";
    static constexpr const char* kPromotionParent = "Panel/Views/V_Promotion/Scroll/Viewport/PromotionParent";
    static constexpr const char* kStatBadge = "Panel/Tabs/B_StatTab/IMG_StatBadge";
    static constexpr const char* kLevelBadge = "Panel/Tabs/B_LevelTab/IMG_LevelBadge";
    static constexpr const char* kTitleBadge = "Panel/Tabs/B_TitleTab/IMG_TitleBadge";
    static constexpr const char* kPromotionBadge = "Panel/Tabs/B_PromotionTab/IMG_PromotionBadge";
    // Under the Level and Ability tab buttons.
    static constexpr const char* kLockIcon = "IMG_LockIcon";

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    // The bottom menu clears its open-button marker and orders.
    void WhenPopupClosed() override;

    // Set from the popup's build on; the guide compares it with the stat, level and promotion tabs.
    std::optional<Tabs> CurOpened() const { return curOpened_; }
    std::string_view OpenTabName() const override {
        return curOpened_ ? engine::ui::BindNames<Tabs>()[static_cast<std::size_t>(*curOpened_)] : std::string_view{};
    }
    // True while the ability tab rerolls on its own.
    bool IsChangingAbility() const;
    // Opens the tab; a click on the open one changes nothing.
    void OnTabClicked(Tabs clicked);

    // Flipped at the start of every tab switch, before CurOpened changes; the guide listens.
    Data::UIField<bool> Check{false};

private:
    engine::GameObject* At(const char* path) { return gameObject().FindChild(path); }
    engine::GameObject& TabButton(Tabs tab) const;
    // The components of the tabs' headers, count selectors and the promotion and ability views.
    void AttachTabs();
    void MakeRows();
    void BindTabs();
    void BindTab(Tabs tab);
    void LockTab(Tabs tab, Data::LockType lock);
    void SetBadges();
    void MoveTab(Tabs tab, bool open);

    std::optional<Tabs> curOpened_;
    std::array<const engine::Sprite*, 2> tabSprites_{};
    engine::Handle<UI_Ability> abilityUI_;
};

}  // namespace UIs
