#pragma once

#include "core/UI_Base.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/world/guild/GuildPages.h"

namespace UIs {

// The guild list of a player without a guild: the guilds the popup fetched, each with a join
// button, and the buttons to found a guild and to ask for a recommendation.
class UI_GuildMain_NoGuild : public UIBases::UI_Base, public IGuildListPage {
public:
    IDLE_BIND_ENUM(Objects, B_Close, B_Recommend, B_Creation, IMG_MainBG)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>>;

    // Below IMG_MainBG.
    static constexpr const char* kListParent = "Scroll View/Viewport/G_GuildParent";
    static constexpr int kAutoJoinText = 210432;
    static constexpr int kApprovalJoinText = 210433;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    // The rows of the server lists' guilds, in their order, in place of the last showing's.
    void SetGuildList();
    void OnJoinGuild() { RunCallback(joinGuild); }

    engine::GameObject* ListParent() const;
};

}  // namespace UIs
