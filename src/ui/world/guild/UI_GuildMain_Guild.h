#pragma once

#include <functional>

#include "core/UI_Base.h"
#include "data/Enums.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/world/guild/GuildPages.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

class UI_GuildSubFlag;

// The guild popup's page for a member: the guild's name, master, level and flag, the four
// feature buttons each behind its own lock, and the way to the information page. It shows the
// saved guild record at every showing.
class UI_GuildMain_Guild : public UIBases::UI_Base, public IGuildMainPage {
public:
    static constexpr const char* kLockChild = "IMG_Lock";
    static constexpr const char* kInfoLog = "===> OnInfo";
    static constexpr const char* kRaidLog = "===> OnRaid";

    IDLE_BIND_ENUM(Objects, B_Close, B_BusinessIconBG, B_RaidBG, B_ResearchIconBG, B_ResearchShopBG, B_Info)
    IDLE_BIND_ENUM(Texts, T_TitleGuild, T_GuildName, T_CName, T_GLevel, T_GRank, T_GRankNum)
    IDLE_BIND_ENUM(Images, IMG_BusinessIcon, IMG_RaidIcon, IMG_ResearchIcon, IMG_ShopIcon)
    IDLE_BIND_ENUM(Flags, UI_GuildSubFlag)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>, UIBases::Binds<engine::ui::Text, Texts>,
                             UIBases::Binds<engine::ui::Image, Images>, UIBases::Binds<UIs::UI_GuildSubFlag, Flags>>;

    // A feature button with its lock and icon.
    struct Feature {
        Objects button;
        Data::LockType lock;
        Images icon;
        void (UI_GuildMain_Guild::*action)();
    };
    static const Feature kFeatures[4];

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitSetting();
    void SetFlag();
    void OnClosed();
    void OnInfo();
    void OnReserarch();
    void OnResearchShop();
    void OnBusiness();
    void OnRaid();

private:
    void LockFeature(const Feature& feature);
};

}  // namespace UIs
