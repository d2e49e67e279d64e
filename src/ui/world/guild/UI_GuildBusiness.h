#pragma once

#include "core/UI_Base.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/world/guild/GuildPages.h"

namespace engine::ui {
class Text;
}

namespace UIs {

// The guild business page: four player slots, the count of entries out of four and the state
// panel with its hour. It is local to the page: nothing is sent, granted or saved.
class UI_GuildBusiness : public UIBases::UI_Base, public IGuildBusinessPage {
public:
    static constexpr int kSlots = 4;
    static constexpr const char* kInfoLog = "===> OnInfo";

    IDLE_BIND_ENUM(Objects, B_Return, B_Info, UI_BusinessPlayer_Item_0, UI_BusinessPlayer_Item_1,
                   UI_BusinessPlayer_Item_2, UI_BusinessPlayer_Item_3, B_StartBusiness, UI_GuildBusinessState)
    IDLE_BIND_ENUM(Texts, T_PCount, T_TitleGuild)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>, UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnDisable() override;

    void InitSetting();
    void OnEnterListener();
    void OnStartBusiness();
    void ClosedBusiness();
    void OnClosed();
    void OnInfo();

    int Count() const { return count_; }

private:
    int count_ = 0;
};

}  // namespace UIs
