#pragma once

#include "core/UI_Base.h"
#include "engine/Routine.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/world/guild/GuildPages.h"

namespace engine::ui {
class Text;
}

namespace UIs {

class UI_GuildSubFlag;

// The guild popup's information page: the player's guild in full with its members; a member
// leaves from here, the master dissolves a guild left with no other member or opens the flag
// editor.
class UI_GuildInfo : public UIBases::UI_Base, public IGuildInfoPage {
public:
    static constexpr int kImmediateJoinText = 210432;
    static constexpr int kApprovalJoinText = 210433;
    static constexpr int kLeaveQuestion = 210419;
    static constexpr int kDissolveQuestion = 210418;
    static constexpr int kMembersLeftNotice = 210524;
    static constexpr int kLeftNotice = 210429;
    static constexpr int kDissolvedNotice = 210430;
    static constexpr const char* kCountSlash = "/";
    // The member rows' parent below the member list panel.
    static constexpr const char* kMemberParent = "Scroll View/Viewport/G_MemberParent";

    IDLE_BIND_ENUM(Objects, B_Return, B_GuildWithdrawal, B_GuildDissolution, B_IconChange, B_JoinMember,
                   G_GuildMemberList, G_JoinMemberList)
    IDLE_BIND_ENUM(Texts, T_GName, T_CName, T_GLevel, T_GuildExplain, T_JoinWay, T_MemberCount, T_GRankNum, T_GRank,
                   T_GuildCeo_Name, T_GuildCeo_Level)
    IDLE_BIND_ENUM(Flags, UI_GuildSubFlag)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>, UIBases::Binds<engine::ui::Text, Texts>,
                             UIBases::Binds<UIs::UI_GuildSubFlag, Flags>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitSetting();
    void SetGuildMemberList();
    void SetFlag(int color, int symbol);
    void SetFlag() override;
    void OnWithdrawal();
    void OnDissolution();
    engine::Routine IWithdrawal(bool diss);

    bool GuildMaster() const { return guildMaster_; }

private:
    void StartWithdrawal(bool diss);
    engine::GameObject* MemberParent() const;

    // The member list, not the applicant list, is shown.
    bool isViewMember_ = true;
    bool guildMaster_ = false;
};

}  // namespace UIs
