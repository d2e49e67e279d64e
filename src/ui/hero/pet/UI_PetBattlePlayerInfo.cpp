/*
 * Fills the details panel with one opponent and starts the fight against it. SetUp finds the star
 * widgets and binds the buttons, then each Set copies the opponent and repaints the texts and all
 * pet slots. The battle button hands that copy to the arena popup, which opens the fight.
 */
#include "ui/hero/pet/UI_PetBattlePlayerInfo.h"

#include "core/Define.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/hero/inventory/EquipmentView.h"
#include "ui/hero/pet/PetParts.h"
#include "ui/hero/pet/UI_PetBattle.h"
#include "ui/hud/widgets/UI_Star.h"

namespace UIs {
namespace {

// Steps from the first enumerator of a run to the one for a slot: IMG_Pet_0 with slot 2 gives
// IMG_Pet_2. The run must be declared without gaps.
template <class E>
E Nth(E first, int slot) {
    return static_cast<E>(static_cast<int>(first) + slot);
}

}  // namespace

engine::ScreenDecl UI_PetBattlePlayerInfo::Declaration() {
    engine::ScreenDecl decl = PetParts::DeclarePanel<UI_PetBattlePlayerInfo>(kObjectPath, UI_PetBattle::kTemplateName);
    for (int slot = 0; slot < PlayerPetBattleInfo::kPetSlots; ++slot) {
        decl.children.push_back(engine::Child<engine::GameObject>(StarPath(slot)));
    }
    return decl;
}

// Slot 2 gives "Box/UI_Pet_Item2/G_AwakeningStar_2". Declaration and SetUp both use this, so the
// declared child and the one looked up can't drift apart.
std::string UI_PetBattlePlayerInfo::StarPath(int slot) {
    const std::string n = std::to_string(slot);
    return "Box/UI_Pet_Item" + n + "/G_AwakeningStar_" + n;
}

void UI_PetBattlePlayerInfo::SetUp() {
    BindAll(Bindings{});
    for (int slot = 0; slot < PlayerPetBattleInfo::kPetSlots; ++slot) {
        stars_[static_cast<std::size_t>(slot)] = gameObject().FindChild(StarPath(slot))->GetOrAddComponent<UI_Star>();
    }
    PetParts::BindClick(Get<engine::GameObject>(GameObjects::B_Close), [this] { OnClose(); });
    PetParts::BindClick(Get<engine::GameObject>(GameObjects::IMG_Cover), [this] { OnClose(); });
    PetParts::BindClick(Get<engine::GameObject>(GameObjects::B_Battle), [this] {
        // Copied first, so the fight gets the opponent shown at the press whatever closing does to
        // the panel.
        const PlayerPetBattleInfo enemy = enemyInfo_;
        OnClose();
        if (auto* arena = Managers::Manager::UI()->GetPopupUI<UI_PetBattle>()) arena->OpenBattlePlayingPopup(enemy);
    });
}

void UI_PetBattlePlayerInfo::Set(const PlayerPetBattleInfo& enemy) {
    Open();
    enemyInfo_ = enemy;
    PetParts::ShowParticipant({Get<engine::ui::Text>(Texts::T_Rank), Get<engine::ui::Text>(Texts::T_Name),
                               Get<engine::ui::Text>(Texts::T_Title), Get<engine::ui::Image>(Images::IMG_Rank)},
                              enemy);
    EquipmentView::SetText(Get<engine::ui::Text>(Texts::T_Power), Define::AddUnit(enemy.power, 3, 2));
    for (int slot = 0; slot < PlayerPetBattleInfo::kPetSlots; ++slot) {
        // at() throws if there are fewer than kPetSlots entries, so an empty slot needs a
        // placeholder entry rather than being left out.
        const Data::Pet& pet = enemy.equipPets.at(static_cast<std::size_t>(slot));
        const PetView view{
            Get<engine::ui::Image>(Nth(Images::IMG_Pet_0, slot)),
            Get<engine::ui::Image>(Nth(Images::IMG_Grade_0, slot)), Get<engine::ui::Text>(Nth(Texts::T_Grade_0, slot)),
            Get<engine::ui::Text>(Nth(Texts::T_Level_0, slot)), stars_[static_cast<std::size_t>(slot)].Get()};
        PetParts::ShowPet(view, PlayerPetBattleInfo::PetOf(pet), pet.gr, pet.aw);
    }
}

}  // namespace UIs
