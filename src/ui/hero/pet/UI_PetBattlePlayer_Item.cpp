/*
 * Shows one participant in a row, used both by the arena's ranking and by its opponent list. Set
 * stores the participant and paints it, and the battle button passes the stored one to the arena
 * popup, which opens the details.
 */
#include "ui/hero/pet/UI_PetBattlePlayer_Item.h"

#include <string>

#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/hero/inventory/EquipmentView.h"
#include "ui/hero/pet/PetParts.h"
#include "ui/hero/pet/UI_PetBattle.h"
#include "ui/hud/notices/NoticeParts.h"

namespace UIs {

engine::ScreenDecl UI_PetBattlePlayer_Item::Declaration() {
    return UIBases::DeclareScreen<UI_PetBattlePlayer_Item>(Managers::Base::UIManager::kSubItemFolder);
}

// Bound once: a press shows whoever the row shows at that moment.
bool UI_PetBattlePlayer_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    PetParts::BindClick(Get<engine::GameObject>(GameObjects::B_Battle), [this] {
        if (auto* arena = Managers::Manager::UI()->GetPopupUI<UI_PetBattle>()) arena->OpenBattlePlayerInfoPopup(info_);
    });
    return true;
}

void UI_PetBattlePlayer_Item::Set(const PlayerPetBattleInfo& info, bool isRank) {
    // Makes sure the widgets are bound before they are filled, so callers needn't call Init
    // themselves.
    Init();
    // Kept by value: the arena fills its ranking from a list local to its Init, and the button
    // needs the participant long after that.
    info_ = info;
    EquipmentView::SetActive(Get<engine::GameObject>(GameObjects::B_Battle), !isRank);
    PetParts::ShowParticipant({Get<engine::ui::Text>(Texts::T_Rank), Get<engine::ui::Text>(Texts::T_Name),
                               Get<engine::ui::Text>(Texts::T_Title), Get<engine::ui::Image>(Images::IMG_Rank)},
                              info);
    EquipmentView::SetText(Get<engine::ui::Text>(Texts::T_Power), info.PowerText());
    EquipmentView::SetText(Get<engine::ui::Text>(Texts::T_Score), std::to_string(info.Score));
    // Checked here because the picture is dereferenced for Show.
    if (auto* picture = Get<engine::ui::Image>(Images::IMG_MemberProfile)) {
        NoticeParts::Show(*picture, Managers::Manager::Resource()->Load<engine::Sprite>(info.ProfileSprite()));
    }
}

}  // namespace UIs
