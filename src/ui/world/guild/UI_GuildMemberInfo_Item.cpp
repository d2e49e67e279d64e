/*
 * Shows one guild member or applicant as a row, with buttons that depend on whether the viewer is
 * the guild's master. Set runs Init itself, so a row can be filled as soon as it is made, and
 * filling it again does not repeat the binding.
 */
#include "ui/world/guild/UI_GuildMemberInfo_Item.h"

#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/world/guild/GuildPages.h"
#include "ui/world/guild/GuildTexts.h"

namespace UIs {

engine::ScreenDecl UI_GuildMemberInfo_Item::Declaration() {
    return UIBases::DeclareScreen<UI_GuildMemberInfo_Item>(Managers::Base::UIManager::kSubItemFolder);
}

bool UI_GuildMemberInfo_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    // What approving, rejecting and kicking do is not settled yet: the buttons only answer a tap.
    for (Objects button : {Objects::B_Approval, Objects::B_Reject, Objects::B_Withdrawal}) {
        if (auto* go = Get<engine::GameObject>(button)) BindPress(go, [] {});
    }
    return true;
}

void UI_GuildMemberInfo_Item::Set(bool join, const std::string& name, const std::optional<std::string>&,
                                  bool guildMaster) {
    Init();
    // Each of the three buttons is set at every call, shown or hidden, so a refilled row keeps
    // nothing from its last use. For a master, join true gives approve and reject, and join false
    // gives withdrawal alone.
    SetShown(Get<engine::GameObject>(Objects::B_Approval), guildMaster && join);
    SetShown(Get<engine::GameObject>(Objects::B_Reject), guildMaster && join);
    SetShown(Get<engine::GameObject>(Objects::B_Withdrawal), guildMaster && !join);
    SetText(Get<engine::ui::Text>(Texts::T_Name), name);
}

}  // namespace UIs
