#pragma once

#include <memory>
#include <vector>

#include "core/DynamicScroll.h"
#include "core/EventsManager.h"
#include "core/UI_Popup.h"
#include "engine/GameObject.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/hud/notices/StageMoveRows.h"
#include "ui/hud/notices/UI_StageMove_Item.h"

namespace Features {
class DynamicScrollRect;
}

namespace UIs {

// The popup in which the player jumps to the next uncleared stage or back to the first stage of
// any group of ten reached. The HUD opens it with ShowPopupUI<UI_StageMove>() and then Open().
class UI_StageMove : public UIBases::UI_Popup {
public:
    static constexpr const char* kRowTemplate = "Prefabs/UI/SubItem/UI_StageMove_Item";
    static constexpr float kScrollSeconds = 0.1f;

    IDLE_BIND_ENUM(Scrolls, V_Stage)
    IDLE_BIND_ENUM(Objects, IMG_Dimmed)
    using Bindings = UIBases::BindingList<UIBases::Binds<Features::DynamicScrollRect, Scrolls>,
                                          UIBases::Binds<engine::GameObject, Objects>>;

    static engine::ScreenDecl Declaration();
    // The rows for the player's ladder now.
    static StageMoveRows Rows();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}
    void OnEnable() override;
    void OnDisable() override;

    // Builds the popup when needed, refreshes the rows and scrolls to the current stage's row.
    void Open();
    int GetStageCount() const { return Rows().Count(); }
    // Grows the entries to the row count; true when any was added.
    bool SetStages();
    void WhenStageChanged();

    Features::DynamicScroll<StageMoveItem, UI_StageMove_Item>& Stages() { return stages_; }

private:
    std::unique_ptr<Utils::EventsManager> maxStageChangedHandler_;
    Features::DynamicScroll<StageMoveItem, UI_StageMove_Item> stages_;
    std::vector<StageMoveItem> stageData_;
    bool listMade_ = false;
};

}  // namespace UIs
