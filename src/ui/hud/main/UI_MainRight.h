#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/UI_Scene.h"
#include "data/Enums.h"
#include "engine/Event.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/hud/main/HudScreens.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace UIs {

// The right column of the field HUD: automatic progress and skills, the dungeon entry (or the
// way out of one), the server save with its wait, and the sub-menu with its red dots.
class UI_MainRight : public UIBases::UI_Scene {
public:
    static constexpr int kSortingOrder = 2;
    static constexpr const char* kDungeonSprite = "Icon_Dungeon";
    static constexpr const char* kDungeonExitSprite = "Icon_DungeonExit";
    static constexpr int kPromotionDungeonText = 200040;
    static constexpr int kOnlyOnStageText = 200041;
    static constexpr int kLastStageText = 200057;
    static constexpr int kDungeonText = 210013;
    static constexpr int kProgressOffText = 210014;
    static constexpr int kProgressOnText = 210015;
    static constexpr int kDungeonExitText = 210251;
    static constexpr int kGiveUpText = 210252;

    IDLE_BIND_ENUM(GameObjects, IMG_AutoProgressOff, IMG_AutoProgressOn, IMG_AutoSkillOn, IMG_DungeonLockIcon,
                   IMG_QuestBadge, IMG_PassBadge, IMG_MenuBadge, IMG_StageMoveLock, IMG_MailBadge, IMG_AttendBadge,
                   P_SubMenu, B_AttendEvent, B_DropEvent, IMG_AttendEventBadge, IMG_DropEventBadge)
    // After the three greyed buttons: the dungeon's red dot and the auto-skill lock mark.
    IDLE_BIND_ENUM(Images, B_StageMove, B_Dungeon, B_Save, IMG_DungeonBadge, IMG_AutoSkillLockIcon)
    IDLE_BIND_ENUM(Texts, T_ProgressOption, T_AutoSkill, T_Dungeon)
    // The controls the layer finds by name.
    IDLE_BIND_ENUM(Buttons, B_AutoProgressOnOff, B_AutoSkillOnOff, B_SubMenu, B_Close, IMG_Dimmed, B_Quest, B_Setting,
                   B_PowerSaving, B_Ranking, B_Pass, B_Mail, B_Attend)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>, UIBases::Binds<engine::ui::Image, Images>,
                             UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::ui::Button, Buttons>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    virtual void OnLanguageChanged();

    // Greys the save button while the server save waits.
    void SetSaveBlock();
    void OpenMenu(bool isOpen);

private:
    void BindButtons();
    void BindMenuEntry(Buttons button, HudPopup popup, bool bounce);
    void BindRunControls();
    void Subscribe();
    void RefreshAll();

    void ToggleAutoProgress();
    void DungeonAction();
    void GiveUpDungeon(bool training);
    void Save();
    void OpenStageMove();

    void WhenAutoProgressChanged();
    void WhenAutoSkillChanged();
    void WhenFieldChanged();
    void WhenQuestBadgeChanged();
    void WhenPassBadgeChanged();
    void WhenMailChanged();
    void WhenAttendChanged();
    void SetMenuBadge();
    void WhenEventAttendChanged();
    void WhenDropEventChanged();

    engine::GameObject* Object(GameObjects member) const;
    engine::GameObject* ButtonObject(Buttons member) const;

    std::array<const engine::Sprite*, 2> dungeonSprite_{};
    bool canAttendRewarded_ = false;
    bool canMailRewarded_ = false;
    bool isDungeonLocked_ = true;
    std::int32_t dropShopMinNeed_ = 0;
    std::vector<engine::Subscription> subscriptions_;
    // Each mail's claimed flag, watched once.
    std::vector<engine::Subscription> mailWatches_;
    engine::Subscription localeWatch_;
};

}  // namespace UIs
