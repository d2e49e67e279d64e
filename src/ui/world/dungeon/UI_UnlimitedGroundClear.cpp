/*
 * Adds the two stage texts to the shared result layer: Init binds them after the base's own
 * bindings, and Set writes them below the shared marks and rewards.
 */
#include "ui/world/dungeon/UI_UnlimitedGroundClear.h"

#include "ui/world/dungeon/GroundRecord.h"

namespace UIs {

bool UI_UnlimitedGroundClear::Init() {
    if (!UI_GroundClear::Init()) return false;
    BindAll(UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>>{});
    return true;
}

void UI_UnlimitedGroundClear::Set(const std::vector<Data::DbReward>& rewards, std::int32_t prevStage,
                                  std::int32_t curStage) {
    // Has to precede the texts, since it runs the Init that binds them. Clearing stage 12 again
    // after a best of 12 is no new best.
    SetResult(rewards, prevStage < curStage);
    Get<engine::ui::Text>(Texts::T_PreviousStageNum)->text = GroundRecord::Stage(GroundRecord::kFloorText, prevStage);
    Get<engine::ui::Text>(Texts::T_CurrentStageNum)->text = GroundRecord::Stage(GroundRecord::kFloorText, curStage);
}

}  // namespace UIs
