/*
 * Lists the guilds that a player without one can join, beside buttons to close, found a guild or
 * ask for a recommendation. Each enable after Init rebuilds the rows from the server lists'
 * current content. A row's successful application comes back through OnJoinGuild to the page's
 * joinGuild callback. The makeGuild and recommendGuild callbacks are cleared on disable, so they
 * have to be set for each showing.
 */
#include "ui/world/guild/UI_GuildMain_NoGuild.h"

#include <vector>

#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "services/ServerLists.h"
#include "ui/world/guild/GuildTexts.h"
#include "ui/world/guild/UI_Guild.h"
#include "ui/world/guild/UI_Guild_Item.h"

namespace UIs {
namespace {

void CloseGuildPopup() {
    engine::Log::Info("===> OnClosed");
    // The page is not a popup itself, so it looks up the one to close by type; when none is found,
    // the tap only logs.
    if (auto* popup = Managers::Manager::UI()->GetPopupUI<UI_Guild>()) popup->ClosePopupUI();
}

}  // namespace

engine::ScreenDecl UI_GuildMain_NoGuild::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_GuildMain_NoGuild>(Managers::Base::UIManager::kSubItemFolder);
    // The full path names the same object that ListParent finds in two steps, from the bound
    // IMG_MainBG and then kListParent below it.
    decl.children = {engine::Child<engine::GameObject>(std::string("IMG_MainBG/") + kListParent)};
    return decl;
}

bool UI_GuildMain_NoGuild::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    const auto bind = [this](Objects button, std::function<void()> action) {
        BindPress(Get<engine::GameObject>(button), std::move(action));
    };
    bind(Objects::B_Close, CloseGuildPopup);
    bind(Objects::B_Creation, [this] { RunCallback(makeGuild); });
    bind(Objects::B_Recommend, [this] { RunCallback(recommendGuild); });
    return true;
}

void UI_GuildMain_NoGuild::OnEnable() {
    UI_Base::OnEnable();
    if (isInit_) SetGuildList();
}

void UI_GuildMain_NoGuild::OnDisable() {
    makeGuild = nullptr;
    recommendGuild = nullptr;
    UI_Base::OnDisable();
}

engine::GameObject* UI_GuildMain_NoGuild::ListParent() const {
    engine::GameObject* panel = Get<engine::GameObject>(Objects::IMG_MainBG);
    return panel ? panel->FindChild(kListParent) : nullptr;
}

void UI_GuildMain_NoGuild::SetGuildList() {
    engine::GameObject* parent = ListParent();
    if (!parent) return;
    // The children are collected before the first is destroyed, so that removing a row cannot
    // shift the indexes still to be read.
    std::vector<engine::GameObject*> previous;
    for (std::size_t i = 0; i < parent->childCount(); ++i) previous.push_back(parent->GetChild(i));
    for (engine::GameObject* row : previous) Managers::Manager::Resource()->Destroy(row);
    Managers::Base::UIManager& ui = *Managers::Manager::UI();
    for (const Data::GuildItem& guild : Managers::ServerLists::I().guildList) {
        UI_Guild_Item* row = ui.MakeSubItem<UI_Guild_Item>(parent);
        // A row that could not be made is passed over, and the guilds after it are still listed.
        if (!row) continue;
        const int joinText = guild._immediateRegistration ? kAutoJoinText : kApprovalJoinText;
        row->Set(guild.guildName.value_or(""), Utils::LocalString::Get(joinText), guild.memberCount, MemberLimit(guild),
                 guild.inDate.value_or(""), guild.flagColor, guild.flagSymbol, guild.level);
        row->JoinGuild = [this] { OnJoinGuild(); };
    }
}

}  // namespace UIs
