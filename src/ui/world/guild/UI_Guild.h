#pragma once

#include "core/UI_Popup.h"
#include "engine/Routine.h"
#include "engine/template/ScreenCatalog.h"

namespace UIs {

class UI_GuildEdit;

// The popup of all guild screens: seven pages, one shown at a time, and the flag editor shown
// over the creation or information page. It owns no guild data: the saved guild record decides
// the first page, and each page hears through its callbacks where to go next.
class UI_Guild : public UIBases::UI_Popup {
public:
    IDLE_BIND_ENUM(Pages, UI_GuildMain_NoGuild, UI_GuildMain_Guild, UI_GuildJoin, UI_GuildInfo, UI_GuildCreate,
                   UI_GuildBusiness, UI_GuildEdit)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, Pages>>;

    static constexpr const char* kDimmed = "IMG_Dimmed";

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}
    // Shown again: the first page again, without a new fetch.
    void OnEnable() override;

    // Set once the first guild-list fetch has ended and the first page was picked.
    bool IsReady() const { return ready_; }
    engine::GameObject* Page(Pages page) const { return Get<engine::GameObject>(page); }

    // Each shows its page alone, then hands it its callbacks.
    void InitFirstPage();
    void DisableChildAll();
    void InitNoGuild();
    void InitGuild();
    void InitCreateGuild();
    void InitBusiness();
    // from: the page it was opened from, the main page or the business page.
    void InitGuildInfo(Pages from);

private:
    engine::Routine GetGuildList();
    engine::GameObject* ShowPage(Pages page);
    template <class T>
    T* PageAs(Pages page) const;
    UI_GuildEdit* Editor() const;
    void ShowEditor(int mode, void (UI_Guild::*closed)());
    void OnGuildEditClosedCreateGuild();
    void OnGuildEditClosed();

    bool ready_ = false;
};

}  // namespace UIs
