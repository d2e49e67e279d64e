/*
 * Declares the weapon and accessory growth popup and writes its two effect lines, which the shared
 * popup base builds on.
 */
#include "ui/hero/inventory/UI_EquipGrowth.h"

#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/IDbEquipment.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/hero/inventory/EquipmentView.h"
#include "userdata/IDbUserEquipment.h"

namespace UIs {

engine::ScreenDecl UI_EquipGrowth::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_EquipGrowth>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::GameObject>(kStar), engine::Child<engine::ui::Image>(kDimmed)};
    return decl;
}

// Both lines use the growth read at this call, so it has to run again after a level change. Item()
// must already refer to an item with a meta row. atCap goes to StatLine unchanged for both lines.
void UI_EquipGrowth::SetEffectLines(bool atCap) {
    const Data::IDbEquipment& meta = *Item().GetMeta();
    const int growth = Item().GetGrowth();
    EquipmentView::SetText(Get<engine::ui::Text>(Texts::T_EquipStat),
                           EquipmentView::StatLine(meta.GetEquipStatType(), meta.GetEquipStat(),
                                                   meta.GetEquipGrowthStat(), growth, atCap));
    EquipmentView::SetText(
        Get<engine::ui::Text>(Texts::T_OwnStat),
        EquipmentView::StatLine(meta.GetOwnStatType(), meta.GetOwnStat(), meta.GetOwnGrowthStat(), growth, atCap));
}

}  // namespace UIs
