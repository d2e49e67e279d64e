/*
 * Adds the two record texts to the shared result layer: Init binds them after the base's own
 * bindings, and Set writes them once the base has drawn its part.
 */
#include "ui/world/dungeon/UI_TrainingGroundClear.h"

#include "ui/world/dungeon/GroundRecord.h"

namespace UIs {

bool UI_TrainingGroundClear::Init() {
    if (!UI_GroundClear::Init()) return false;
    BindAll(UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>>{});
    return true;
}

void UI_TrainingGroundClear::Set(const std::vector<Data::DbReward>& rewards, std::int32_t prevLevel,
                                 std::int32_t curLevel, const platform::BigInteger& prevDamage,
                                 const platform::BigInteger& curDamage) {
    // Comes first because it runs Init, which binds the two texts below. Equal damage is no new
    // best: 500 after 500 leaves the mark hidden.
    SetResult(rewards, curDamage > prevDamage);
    Get<engine::ui::Text>(Texts::T_PreviousDamageNum)->text = GroundRecord::Training(prevLevel, prevDamage);
    Get<engine::ui::Text>(Texts::T_CurrentDamageNum)->text = GroundRecord::Training(curLevel, curDamage);
}

}  // namespace UIs
