#pragma once

#include <string>

#include "core/UI_Popup.h"
#include "engine/Event.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/hud/guide/GuideScreens.h"

namespace UIs {

// The list of every dungeon as a card, opened by the HUD's dungeon button; a tap on an open card
// opens that dungeon's entrance. One line tells how tickets recharge.
class UI_Dungeon : public UIBases::UI_Popup, public IGuideScreen {
public:
    GuideScreen GuideKind() const override { return GuideScreen::Dungeon; }
    static constexpr int kInfoText = 210114;
    static constexpr const char* kClose = "Panel/B_Close";
    static constexpr const char* kDungeonParent = "Panel/G_DungeonParent";
    static constexpr const char* kDungeonInfo = "Panel/T_DungeonInfo";

    using Bindings = UIBases::BindingList<>;

    static engine::ScreenDecl Declaration();
    // The recharge line: the daily reset hour, the tickets a recharge gives and the most held.
    static std::string DungeonInfo();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override;
    virtual void OnLanguageChanged(const std::string& locale);

private:
    engine::Subscription languageWatch_;
};

}  // namespace UIs
