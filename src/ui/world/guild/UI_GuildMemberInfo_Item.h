#pragma once

#include <optional>
#include <string>

#include "core/UI_Base.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Text;
}

namespace UIs {

// One member (or applicant) of the guild information page's list, with the master's row buttons.
class UI_GuildMemberInfo_Item : public UIBases::UI_Base {
public:
    IDLE_BIND_ENUM(Texts, T_Name, T_Position)
    IDLE_BIND_ENUM(Objects, B_Approval, B_Reject, B_Withdrawal)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, Objects>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    // join: the row is an applicant's. The master sees approve and reject on an applicant's row
    // and the kick button on a member's; anyone else sees no row buttons. The position is not shown.
    void Set(bool join, const std::string& name, const std::optional<std::string>& position, bool guildMaster);
};

}  // namespace UIs
