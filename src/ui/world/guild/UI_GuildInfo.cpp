/*
 * Shows the saved guild and handles leaving or dissolving it. Each enabling after Init fills the
 * texts, buttons, member rows and flag again from the record. Leaving and dissolving share one
 * path: a question popup, then a routine that sends the request, checks the saved record to see
 * whether the player is out, fetches the guild list and shows a notice. The notice carries the
 * callback that leads away from the page.
 */
#include "ui/world/guild/UI_GuildInfo.h"

#include <string>
#include <vector>

#include "core/Define.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ServerLists.h"
#include "ui/world/guild/GuildBackend.h"
#include "ui/world/guild/GuildPageDecl.h"
#include "ui/world/guild/GuildPages.h"
#include "ui/world/guild/GuildTexts.h"
#include "ui/world/guild/UI_GuildMemberInfo_Item.h"
#include "ui/world/guild/UI_GuildPopup.h"
#include "ui/world/guild/UI_GuildSubFlag.h"

namespace UIs {

engine::ScreenDecl UI_GuildInfo::Declaration() {
    engine::ScreenDecl decl = DeclareGuildPage<UI_GuildInfo>();
    // The member parent is declared by its full path, while MemberParent looks it up from the list
    // panel; both use kMemberParent, so the two stay in step.
    decl.children = {
        engine::Child<engine::GameObject>(std::string(kGuildPagePanel) + "/G_GuildMemberList/" + kMemberParent)};
    return decl;
}

bool UI_GuildInfo::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    const auto bind = [this](Objects child, std::function<void()> action) {
        BindPress(Get<engine::GameObject>(child), std::move(action));
    };
    bind(Objects::B_Return, [this] { RunCallback(closedCallback); });
    bind(Objects::B_GuildWithdrawal, [this] { OnWithdrawal(); });
    bind(Objects::B_GuildDissolution, [this] { OnDissolution(); });
    bind(Objects::B_IconChange, [this] { RunCallback(flagEditCallback); });
    // Decided once, from the record of this moment.
    SetShown(Get<engine::GameObject>(Objects::B_IconChange), IsGuildMaster(SavedGuild()));
    return true;
}

void UI_GuildInfo::OnEnable() {
    UI_Base::OnEnable();
    // Filled at every later showing too, so changes to the record made while the page was hidden
    // appear.
    if (isInit_) InitSetting();
}

void UI_GuildInfo::OnDisable() {
    // Only closedCallback ends with the showing; the flag, withdrawal and dissolution callbacks
    // are not cleared here.
    closedCallback = nullptr;
    UI_Base::OnDisable();
}

void UI_GuildInfo::InitSetting() {
    // One local copy serves the whole fill. Optional names and the description become empty texts
    // when they are missing.
    const Data::GuildItem guild = SavedGuild();
    const std::string master = guild.masterNickname.value_or(std::string());
    SetText(Get<engine::ui::Text>(Texts::T_GName), guild.guildName.value_or(std::string()));
    SetText(Get<engine::ui::Text>(Texts::T_CName), master);
    SetText(Get<engine::ui::Text>(Texts::T_GLevel), LevelText(guild.level));
    SetText(Get<engine::ui::Text>(Texts::T_GRankNum), "-");
    SetText(Get<engine::ui::Text>(Texts::T_GRank), "-");
    SetText(Get<engine::ui::Text>(Texts::T_GuildExplain), guild.description.value_or(std::string()));
    SetText(Get<engine::ui::Text>(Texts::T_JoinWay),
            Utils::LocalString::Get(guild._immediateRegistration ? kImmediateJoinText : kApprovalJoinText));
    SetText(Get<engine::ui::Text>(Texts::T_MemberCount),
            MemberCountText(guild.memberCount, MemberLimit(guild), kCountSlash));

    // Has to be set before SetGuildMemberList below, which passes it to each row.
    guildMaster_ = IsGuildMaster(guild);
    SetShown(Get<engine::GameObject>(Objects::B_GuildWithdrawal), !guildMaster_);
    SetShown(Get<engine::GameObject>(Objects::B_GuildDissolution), guildMaster_);
    SetShown(Get<engine::GameObject>(Objects::B_JoinMember), guildMaster_);
    // Only the look: a tap on a grey dissolve button still answers with the notice.
    if (auto* dissolve = Get<engine::GameObject>(Objects::B_GuildDissolution)) {
        if (auto* image = dissolve->GetComponent<engine::ui::Image>()) {
            // Uses the same limit as OnDissolution, and the two have to change together: a master
            // with memberCount 2 gets the grey look, with 1 the normal one.
            image->material = Define::GetUIMaterial(guildMaster_ && guild.memberCount >= 2);
        }
    }

    SetText(Get<engine::ui::Text>(Texts::T_GuildCeo_Name), master);
    SetText(Get<engine::ui::Text>(Texts::T_GuildCeo_Level), LevelText(1));
    SetGuildMemberList();
    SetFlag(guild.flagColor, guild.flagSymbol);
}

// Null when the list panel or the path below it is not found; the caller then builds no rows.
engine::GameObject* UI_GuildInfo::MemberParent() const {
    engine::GameObject* list = Get<engine::GameObject>(Objects::G_GuildMemberList);
    return list ? list->FindChild(kMemberParent) : nullptr;
}

void UI_GuildInfo::SetGuildMemberList() {
    if (!isViewMember_) return;
    SetShown(Get<engine::GameObject>(Objects::G_GuildMemberList), true);
    SetShown(Get<engine::GameObject>(Objects::G_JoinMemberList), false);
    engine::GameObject* parent = MemberParent();
    if (!parent) return;
    std::vector<engine::GameObject*> previous;
    // The rows are gathered before any is destroyed, because removing children while indexing them
    // could shift the rest and skip some.
    for (std::size_t i = 0; i < parent->childCount(); ++i) previous.push_back(parent->GetChild(i));
    for (engine::GameObject* row : previous) Managers::Manager::Resource()->Destroy(row);
    const std::string master = SavedGuild().masterNickname.value_or(std::string());
    for (const Managers::GuildMemberItem& member : Managers::ServerLists::I().myGuildMemberList) {
        // The master has separate texts on the page, filled by InitSetting, so a list of three
        // that includes the master gives two rows. The match is by nickname.
        if (member.nickname == master) continue;
        if (auto* row = Managers::Manager::UI()->MakeSubItem<UI_GuildMemberInfo_Item>(parent)) {
            row->Set(false, member.nickname, std::nullopt, guildMaster_);
        }
    }
}

void UI_GuildInfo::SetFlag(int color, int symbol) {
    if (auto* flag = Get<UIs::UI_GuildSubFlag>(Flags::UI_GuildSubFlag)) flag->SetFlag(color, symbol);
}

// Reads the record again, so the flag can be redrawn alone after an edit without rebuilding the
// member rows.
void UI_GuildInfo::SetFlag() {
    const Data::GuildItem guild = SavedGuild();
    SetFlag(guild.flagColor, guild.flagSymbol);
}

void UI_GuildInfo::OnWithdrawal() {
    ShowGuildPopup(kLeaveQuestion, false, [this] { StartWithdrawal(false); });
}

void UI_GuildInfo::OnDissolution() {
    // The count includes the master: 1 means the master is alone and may dissolve, 2 or more
    // brings only a notice with no action behind it. The record is read at the tap, not taken from
    // the last fill.
    if (SavedGuild().memberCount >= 2) {
        ShowGuildPopup(kMembersLeftNotice, true, nullptr);
        return;
    }
    ShowGuildPopup(kDissolveQuestion, false, [this] { StartWithdrawal(true); });
}

void UI_GuildInfo::StartWithdrawal(bool diss) {
    engine::Engine::Current().scheduler().Start(IWithdrawal(diss), {}, Life());
}

engine::Routine UI_GuildInfo::IWithdrawal(bool diss) {
    // The same request serves both cases; diss only selects the notice and the callback at the
    // end.
    engine::Routine withdraw = GuildBackend().Call(&IGuildBackend::WithdrawGuild);
    co_await std::move(withdraw);
    // A refused request has shown the service's error toast and left the player in the guild:
    // no notice says otherwise.
    if (InGuild(SavedGuild())) co_return;
    // Reached only once the record shows no guild. The list is awaited before the notice, so the
    // fetch has ended by the time the player can move on.
    engine::Routine list = GuildBackend().Call(&IGuildBackend::GetGuildList);
    co_await std::move(list);
    // The callback is tied to the notice, not run here, so the page does not change under it. By
    // then this routine may have ended, which is why diss is captured by value.
    ShowGuildPopup(diss ? kDissolvedNotice : kLeftNotice, false,
                   [this, diss] { RunCallback(diss ? dissolutionCallback : withdrawCallback); });
}

}  // namespace UIs
