/*
 * Runs the guild page that a member sees: binds its buttons, puts the four feature buttons behind
 * their locks, and fills in the saved guild's texts and flag. The kFeatures table drives both the
 * screen declaration and Init, so the lock child declared for a button has the same name that
 * LockFeature later looks up. Init binds and locks once, while OnEnable refills the texts at each
 * showing. The business and info callbacks last for one showing, because OnDisable clears them,
 * and have to be set again for the next.
 */
#include "ui/world/guild/UI_GuildMain_Guild.h"

#include <string>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/LevelController.h"
#include "ui/hud/widgets/UI_Locked.h"
#include "ui/world/guild/GuildPageDecl.h"
#include "ui/world/guild/GuildPages.h"
#include "ui/world/guild/GuildTexts.h"
#include "ui/world/guild/UI_GuildSubFlag.h"
#include "userdata/UserInfo.h"

namespace UIs {

// Each row keeps a button, its lock type, the icon whose material follows that lock, and the
// handler together. The length 4 is also written in the header, so adding a row means changing
// both.
const UI_GuildMain_Guild::Feature UI_GuildMain_Guild::kFeatures[4] = {
    {Objects::B_BusinessIconBG, Data::LockType::GuildBusiness, Images::IMG_BusinessIcon, &UI_GuildMain_Guild::OnBusiness},
    {Objects::B_RaidBG, Data::LockType::GuildRaid, Images::IMG_RaidIcon, &UI_GuildMain_Guild::OnRaid},
    {Objects::B_ResearchIconBG, Data::LockType::GuildResearch, Images::IMG_ResearchIcon,
     &UI_GuildMain_Guild::OnReserarch},
    {Objects::B_ResearchShopBG, Data::LockType::GuildShop, Images::IMG_ShopIcon, &UI_GuildMain_Guild::OnResearchShop},
};

engine::ScreenDecl UI_GuildMain_Guild::Declaration() {
    engine::ScreenDecl decl = DeclareGuildPage<UI_GuildMain_Guild>();
    for (const Feature& feature : kFeatures) {
        // The enum value indexes the bound names, so B_RaidBG gives the path kGuildPagePanel, then
        // B_RaidBG, then IMG_Lock.
        decl.children.push_back(engine::Child<engine::GameObject>(
            std::string(kGuildPagePanel) + "/" +
            std::string(engine::ui::BindNames<Objects>()[static_cast<std::size_t>(feature.button)]) + "/" + kLockChild));
    }
    return decl;
}

bool UI_GuildMain_Guild::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    BindPress(Get<engine::GameObject>(Objects::B_Close), [this] { OnClosed(); });
    // Has to follow BindAll, since LockFeature reaches the button and the icon through Get.
    for (const Feature& feature : kFeatures) LockFeature(feature);
    BindPress(Get<engine::GameObject>(Objects::B_Info), [this] { OnInfo(); });
    return true;
}

void UI_GuildMain_Guild::LockFeature(const Feature& feature) {
    engine::GameObject* button = Get<engine::GameObject>(feature.button);
    if (!button) return;
    // The press is bound inside the callback, not here, which leaves it to UI_Locked when the
    // button starts to act. The action is copied into the callback, so nothing in it refers back
    // to the table row.
    button->GetOrAddComponent<UI_Locked>()->Set(
        feature.lock, button->GetComponent<engine::ui::Image>(), button->FindChild(kLockChild), nullptr,
        [this, button, action = feature.action] {
            Utils::Extension::BindEvent(
                button, Functions::TrueCondition, [this, action](auto&) { (this->*action)(); },
                Utils::UIEffectType::Bounce, false);
        });
    // The icon is a separate image from the button's own, so its material is chosen here from the
    // same lock type.
    if (engine::ui::Image* icon = Get<engine::ui::Image>(feature.icon)) {
        icon->material = Define::GetUIMaterial(Controller::LevelController::I().CheckIsLocked(feature.lock));
    }
}

void UI_GuildMain_Guild::OnEnable() {
    UI_Base::OnEnable();
    // The texts can be reached only after Init has bound them; an enable that comes earlier fills
    // in nothing.
    if (isInit_) InitSetting();
}

void UI_GuildMain_Guild::OnDisable() {
    business = nullptr;
    info = nullptr;
    UI_Base::OnDisable();
}

void UI_GuildMain_Guild::InitSetting() {
    const Data::GuildItem guild = SavedGuild();
    SetText(Get<engine::ui::Text>(Texts::T_GuildName), guild.guildName.value_or(std::string()));
    SetText(Get<engine::ui::Text>(Texts::T_CName), guild.masterNickname.value_or(std::string()));
    SetText(Get<engine::ui::Text>(Texts::T_GLevel), LevelText(guild.level));
    SetText(Get<engine::ui::Text>(Texts::T_GRank), "-");
    SetText(Get<engine::ui::Text>(Texts::T_GRankNum), " - ");
    SetFlag();
}

void UI_GuildMain_Guild::SetFlag() {
    // The stored numbers go to the flag unchanged; the default flag that list rows draw for -1 is
    // not applied here.
    const Data::GuildItem guild = SavedGuild();
    if (auto* flag = Get<UIs::UI_GuildSubFlag>(Flags::UI_GuildSubFlag)) flag->SetFlag(guild.flagColor, guild.flagSymbol);
}

void UI_GuildMain_Guild::OnClosed() { Managers::Manager::UI()->ClosePopupUI(); }

void UI_GuildMain_Guild::OnInfo() {
    engine::Log::Info(kInfoLog);
    RunCallback(info);
}

void UI_GuildMain_Guild::OnReserarch() { OnInfo(); }

void UI_GuildMain_Guild::OnResearchShop() { OnInfo(); }

void UI_GuildMain_Guild::OnBusiness() { RunCallback(business); }

// Needs no callback from whoever opened the page, unlike business and info: the entrance is asked
// for directly.
void UI_GuildMain_Guild::OnRaid() {
    engine::Log::Info(kRaidLog);
    Managers::Manager::UI()->OpenDungeonEntrance(Data::FieldType::RaidDungeon, false);
}

}  // namespace UIs
