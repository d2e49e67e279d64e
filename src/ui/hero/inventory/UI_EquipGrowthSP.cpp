/*
 * Declares the growth popup shared by skills and pets and writes its effect text, choosing the
 * layout by IsPet.
 */
#include "ui/hero/inventory/UI_EquipGrowthSP.h"

#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/IDbEquipment.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/hero/inventory/EquipmentView.h"
#include "userdata/IDbUserEquipment.h"

namespace UIs {

engine::ScreenDecl UI_EquipGrowthSP::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_EquipGrowthSP>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::GameObject>(kStar), engine::Child<engine::ui::Image>(kDimmed)};
    return decl;
}

// Switches the second line's object both ways, so a popup reused for a skill after a pet loses the
// line.
void UI_EquipGrowthSP::WhenItemSet() {
    EquipmentView::SetActive(Get<engine::GameObject>(GameObjects::EquipStat2), IsPet());
}

void UI_EquipGrowthSP::SetEffectLines(bool atCap) {
    const Data::IDbEquipment& meta = *Item().GetMeta();
    const int growth = Item().GetGrowth();
    auto* first = Get<engine::ui::Text>(Texts::T_EquipStat1);
    if (!IsPet()) {
        // The flag is turned round: StatLine takes atCap, while this call takes its opposite. The
        // skill ends here because its second line is hidden by WhenItemSet.
        EquipmentView::SetText(first, meta.GetOwnDescription(growth, !atCap));
        return;
    }
    EquipmentView::SetText(first, EquipmentView::StatLine(meta.GetEquipStatType(), meta.GetEquipStat(),
                                                          meta.GetEquipGrowthStat(), growth, atCap));
    EquipmentView::SetText(
        Get<engine::ui::Text>(Texts::T_EquipStat2),
        EquipmentView::StatLine(meta.GetOwnStatType(), meta.GetOwnStat(), meta.GetOwnGrowthStat(), growth, atCap));
}

}  // namespace UIs
