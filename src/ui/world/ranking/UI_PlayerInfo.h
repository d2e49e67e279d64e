#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/EventsManager.h"
#include "core/UI_Popup.h"
#include "data/Enums.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/world/ranking/UI_PlayerInfoEquip_Item.h"
#include "userdata/PlayerDisplayInfo.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// One player's card: combat power, title, nickname, level, picture, stats, the equipped weapon,
// accessory, skills and pets, and the guild. The HUD opens it with the player's own data, which
// it reads each time it is shown; the ranking popup fills it with another player's record, and
// while the ranking popup is shown the rename and the picture choice do nothing.
class UI_PlayerInfo : public UIBases::UI_Popup {
public:
    static constexpr int kPowerText = 210188;
    static constexpr int kAttackName = 210245;
    static constexpr int kHpName = 210246;
    // Longer stat names go on two lines.
    static constexpr std::size_t kNameUnits = 35;
    static constexpr const char* kDimmed = "IMG_Dimmed";
    static constexpr const char* kNicknameEdit = "Panel/B_NicknameEdit";
    static constexpr const char* kScrollView = "Panel/Scroll View";
    // The equipment cells hang here.
    static constexpr const char* kPanel = "Panel/";
    // Read by path: every equipment cell has a T_Level of its own.
    static constexpr const char* kLevel = "Panel/T_Level";

    IDLE_BIND_ENUM(Texts, T_Power, T_Title, T_Nickname, T_StatInfo, T_Stat, T_GName, T_GLevel)
    IDLE_BIND_ENUM(Objects, Guild_Group, UI_GuildSubFlag)
    IDLE_BIND_ENUM(Images, IMG_Profile)
    IDLE_BIND_ENUM(Cells, G_Weapon, G_Accessory, G_Skill1, G_Skill2, G_Skill3, G_Skill4, G_Pet1, G_Pet2, G_Pet3,
                   G_Pet4)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::ui::Image, Images>,
                             UIBases::Binds<engine::GameObject, Objects>>;

    // The stats of the list after attack and HP, in order.
    static const std::vector<Data::StatType>& ShowStat();
    static engine::ScreenDecl Declaration();
    // A stat's value as the list shows it: below 1000 in the culture's general form with up to
    // seven significant digits, else in the unit format; "%" after a percent stat.
    static std::string StatValue(float shown, bool isPercent);
    // A stat's name as one line, or two when it is longer than kNameUnits UTF-16 units.
    static std::vector<std::string> NameLines(const std::string& name);

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}
    void OnEnable() override;
    void OnDisable() override;

    // The player's own card.
    void Set();
    // Another player's card.
    void Set(const Data::PlayerDisplayInfo& displayInfo);
    void SetNickname();
    void WhenProfileChanged();
    void SetGuildFlag(std::int32_t color, std::int32_t symbol);
    void SetGuildInfo(const std::string& name, std::int32_t level);
    void OpenProfileSelection();

    UI_PlayerInfoEquip_Item* Cell(Cells cell) const { return Get<UI_PlayerInfoEquip_Item>(cell); }

private:
    void SetText(Texts text, const std::string& value);
    void SetLevel(std::int32_t level);
    void ShowProfile(std::int32_t profile);
    void ShowGuild(const std::string& name, std::int32_t color, std::int32_t symbol, std::int32_t level);
    void HideGuild();

    std::unique_ptr<Utils::EventsManager> profileEventManager_;
};

}  // namespace UIs
