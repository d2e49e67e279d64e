#pragma once

#include "ui/world/dungeon/UI_DungeonEntrance.h"

namespace UIs {

// The entrance of the two growth dungeons (weapon and accessory growth): a run always starts at
// stage 1 and climbs until it fails. It shows the stage last reached, the icon of the dungeon's
// reward and the best reward of one run, which a sweep pays scaled by the earn stat.
class UI_DungeonLevel final : public UI_DungeonEntrance {
public:
    static constexpr int kNotClearedToast = 200043;
    static constexpr const char* kLevelPrefix = "Lv.";
    using Bindings = BaseBindings;

    static engine::ScreenDecl Declaration();

    void SetFieldType(Data::FieldType fieldType, bool isForceRefresh) override;
    void EnterStage(engine::ui::PointerEventData& eventData) override;
    void ClearStage() override;
    // A ticket held and the dungeon climbed past stage 1.
    bool CanClear() const override;

private:
    int CurStage() const;
    // The stage reached, at most the level table's last one.
    int ShownStage() const;
};

}  // namespace UIs
