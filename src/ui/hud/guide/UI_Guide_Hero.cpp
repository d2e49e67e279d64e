/*
 * Decides where the pointer goes for the steps that lead through the character, dungeon and pet
 * popups. Open looks at what is already on screen: with no popup it points at a HUD button,
 * otherwise it hands the fitting popup to Next, or closes the step. Next leads to Place after a
 * delay, and Place picks the control from the kind and state of the screen. The character and pet
 * steps listen for changes and examine again, while the dungeon step remembers in idx_ which
 * screen it expects.
 */
#include "ui/hud/guide/UI_Guide_Hero.h"

#include <algorithm>
#include <string>

#include "core/EnumNames.h"
#include "engine/GameObject.h"
#include "ui/hud/main/UI_MainBottom.h"
#include "ui/hud/main/UI_MainRight.h"

namespace UIs {

void UI_Guide_Character::Open() {
    ActiveIndicator(true);
    if (StageOnly() && !guide::InStageField()) {
        Close();
    } else if (!guide::AnyPopupOpen()) {
        SetOnHud(guide::HudControl<UI_MainBottom>("B_Character"));
    } else if (Screen* character = guide::OpenPopup(GuideScreen::Character)) {
        Next(character);
    } else {
        Close();
    }
}

// Reached through Next only after the delay. A screen other than the character popup ends the
// step.
void UI_Guide_Character::Place(const ContextPtr& context) {
    Screen& screen = *context->screen;
    if (guide::KindOf(&screen) != GuideScreen::Character) {
        Close();
        return;
    }
    // Listening starts before the tab is tested, so that a change of tab brings the step back here
    // to move from the label to the button.
    Listen(context);
    if (dynamic_cast<const IGuideTabs&>(screen).OpenTabName() == tab_.button) {
        PlaceOnTab(screen);
    } else {
        Indicate(screen, tab_.label, tab_.labelCanvas);
    }
}

void UI_Guide_Character::IndicateRowButton(Screen& screen, std::string_view row, int idx, std::string_view button,
                                           bool needFlip, bool isCanvasEnabled) {
    // A row or button that is not found places nothing, and the pointer stays hidden as Next left
    // it.
    auto* found = idx == 0 ? screen.Get<engine::GameObject>(row) : screen.Get<engine::GameObject>(row, idx);
    if (engine::ui::RectTransform* target = guide::DirectChild(found, button)) {
        Set(*target, needFlip, isCanvasEnabled, Hand::X0Y68);
    }
}

void UI_Guide_19::PlaceOnTab(Screen& character) { IndicateRowButton(character, "Level", 0, "B_LevelUp", false, true); }

void UI_Guide_23::PlaceOnTab(Screen& character) {
    // The row is taken by position, not by name, so an empty parent has to be ruled out before
    // GetChild(0).
    engine::GameObject* parent = character.Get<engine::GameObject>("LevelParent");
    engine::GameObject* first = parent && parent->childCount() > 0 ? parent->GetChild(0) : nullptr;
    if (engine::ui::RectTransform* target = guide::DirectChild(first, "B_LevelUp")) {
        Set(*target, false, false, Hand::X0Y68);
    }
}

void UI_Guide_StatLevel::PlaceOnTab(Screen& character) {
    // The row's name is built from the stat, so Attack looks for UI_Stat_Item_Attack.
    IndicateRowButton(character, "UI_Stat_Item_" + Utils::EnumToString(statName_), 0, "B_LevelUp", false, false);
}

void UI_Guide_Promotion::PlaceOnTab(Screen& character) {
    engine::GameObject* parent = character.Get<engine::GameObject>("PromotionParent");
    // Index 1 needs at least two children. The sign is tested before the cast, which would turn a
    // negative index into a huge one.
    const bool found = parent && promotionIndex_ >= 0 && static_cast<std::size_t>(promotionIndex_) < parent->childCount();
    engine::GameObject* row = found ? parent->GetChild(static_cast<std::size_t>(promotionIndex_)) : nullptr;
    if (engine::ui::RectTransform* target = guide::DirectChild(row, "B_Enter")) Set(*target, true, false, Hand::X0Y68);
}

void UI_Guide_Dungeon::Open() {
    ActiveIndicator(true);
    if (!guide::InStageField()) {
        Close();
    } else if (!guide::AnyPopupOpen()) {
        SetOnHud(guide::HudControl<UI_MainRight>("B_Dungeon"));
        // The pointer is on the HUD button, so the list is the screen Next must accept.
        idx_ = kList;
    } else if (Screen* entrance = guide::OpenPopup(GuideScreen::DungeonStage)) {
        // idx_ has to be set before Next, which compares the screen's kind with it and closes the
        // step on a mismatch. The entrance is looked for before the list, so it wins when both are
        // open.
        idx_ = kEntrance;
        Next(entrance);
    } else if (Screen* list = guide::OpenPopup(GuideScreen::Dungeon)) {
        idx_ = kList;
        Next(list);
    } else {
        Close();
    }
}

void UI_Guide_Dungeon::Next(UIBases::UI_Base* popup) {
    if (guide::KindOf(popup) == (idx_ == kEntrance ? GuideScreen::DungeonStage : GuideScreen::Dungeon)) {
        PlaceLater(popup);
    } else {
        Close();
    }
}

void UI_Guide_Dungeon::Place(const ContextPtr& context) {
    Screen& screen = *context->screen;
    if (idx_ == kList) {
        Indicate(screen, "UI_Dungeon_Item_" + Utils::EnumToString(fieldType_), false);
        // From here only an entrance passes Next. There is no Listen in this method: examining the
        // same list again after this change would fail that test and close the step.
        idx_ = kEntrance;
        return;
    }
    // An entrance of another dungeon: out through its close button.
    if (const auto* entrance = dynamic_cast<const IGuideDungeonEntrance*>(&screen); entrance && entrance->CurDungeon() == fieldType_) {
        if (engine::ui::RectTransform* enter = guide::DirectChild(screen.Get<engine::GameObject>("Buttons"), "B_Enter")) {
            Set(*enter, false, true, Hand::X0Y68);
        }
    } else {
        Indicate(screen, "B_Close", true);
    }
    // Whichever button was pointed at, the next screen accepted is the list, which starts the
    // round again.
    idx_ = kList;
}

// An action's own target popups are left out: Equip leaves out the pet detail and Unseal the book,
// which DetailPopup names instead.
std::vector<GuideScreen> UI_Guide_Pet::DisablingPopups() const {
    using enum GuideScreen;
    switch (action_) {
        case Action::Equip: return {EquipGrowth, EquipAwakening, Book};
        case Action::Unseal: return {EquipGrowth, EquipAwakening, Pet};
        case Action::BookLevel: return {EquipAwakening, EquipGrowth, Pet, Book};
        case Action::Growth: return {EquipAwakening, Book};
        case Action::Awakening: return {EquipGrowth, Book};
    }
    // Every enumerator returns above; this serves only a value outside the enumeration.
    return {};
}

std::optional<GuideScreen> UI_Guide_Pet::DetailPopup() const {
    switch (action_) {
        case Action::Unseal: return GuideScreen::Book;
        case Action::BookLevel: return std::nullopt;
        default: return GuideScreen::Pet;
    }
}

void UI_Guide_Pet::Open() {
    ActiveIndicator(true);
    if (!guide::AnyPopupOpen()) {
        SetOnHud(guide::HudControl<UI_MainBottom>("B_Pet"));
        return;
    }
    // Tested before the list and detail, because a disabling popup keeps the step open with the
    // pointer hidden and needs no further placement.
    if (SetDisableAny(DisablingPopups(), GuideScreen::PetInventory)) return;
    Screen* pets = guide::OpenPopup(GuideScreen::PetInventory);
    if (!pets) {
        Close();
    } else if (Screen* detail = DetailPopup() ? guide::OpenPopup(*DetailPopup()) : nullptr) {
        // The list beneath is listened to as well, so a change in it triggers an examination even
        // though the detail is the screen handed to Next.
        ListenTo(*pets);
        Next(detail);
    } else {
        Next(pets);
    }
}

void UI_Guide_Pet::Place(const ContextPtr& context) {
    Screen& screen = *context->screen;
    const std::optional<GuideScreen> kind = guide::KindOf(&screen);
    if (kind == GuideScreen::PetInventory) {
        Listen(context);
        PlaceOnPetInventory(screen);
        return;
    }
    // True means the screen was dealt with, even if no pointer was set.
    if (kind && PlaceOnAction(screen, *kind)) return;
    using enum GuideScreen;
    // Screens that hide the pointer without ending the step. For Growth, an open Book is refused
    // by PlaceOnAction but found here, so the step waits; a kind in neither place closes it.
    std::vector<GuideScreen> hidden;
    switch (action_) {
        case Action::Equip: hidden = {Book, EquipGrowth, EquipAwakening}; break;
        case Action::Unseal: hidden = {Pet, EquipAwakening, EquipGrowth, EquipPet}; break;
        case Action::BookLevel: hidden = {Pet, Book, EquipPet, EquipGrowth, EquipAwakening}; break;
        case Action::Growth: hidden = {Book, EquipAwakening, EquipPet}; break;
        case Action::Awakening: hidden = {Book, EquipGrowth, EquipPet}; break;
    }
    if (!kind || std::find(hidden.begin(), hidden.end(), *kind) == hidden.end()) Close();
}

void UI_Guide_Pet::PlaceOnPetInventory(Screen& pets) {
    // A cast to a reference throws when the screen lacks the interface, so callers must have
    // checked the kind first.
    auto& list = dynamic_cast<IGuideList&>(pets);
    if (action_ == Action::Unseal) {
        if (!guide::IsSelected(pets, "B_BookTab")) {
            Indicate(pets, "T_Book", true);
        } else {
            Indicate(pets, "UI_Book_Item", false);
            // The flag goes with the tab: false for the books here, true for the pets below.
            list.MoveToTop(false);
        }
    } else if (!guide::IsSelected(pets, "B_PetTab")) {
        Indicate(pets, "T_Pet", true);
    } else if (action_ == Action::BookLevel) {
        Indicate(pets, "B_Growth", true);
    } else {
        Indicate(pets, "UI_Inventory_Item", false);
        list.MoveToTop(true);
    }
}

bool UI_Guide_Pet::PlaceOnAction(Screen& screen, GuideScreen kind) {
    // Kept as a lambda so that the cast runs only once the kind is known to be EquipGrowthSP; on a
    // screen without this interface it would throw.
    const auto itemType = [&screen] { return dynamic_cast<const IGuideItemPopup&>(screen).EquipmentType(); };
    switch (action_) {
        case Action::Equip:
            if (kind == GuideScreen::Pet) {
                // A pet that is not owned gets no pointer, but returning true still keeps Place
                // from closing the step.
                if (dynamic_cast<const IGuidePetDetail&>(screen).Have()) Indicate(screen, "B_Equip", true, Hand::X78Y59);
                return true;
            }
            if (kind == GuideScreen::EquipPet) {
                // Only while a slot is being chosen; otherwise the pointer stays hidden.
                if (dynamic_cast<const IGuideSlotBar&>(screen).IsChoosingSlot()) Indicate(screen, "ActivePet1", true);
                return true;
            }
            return false;
        case Action::Unseal:
            if (kind != GuideScreen::Book) return false;
            Indicate(screen, "B_Unseal", true, Hand::X78Y59);
            return true;
        case Action::BookLevel: return false;
        case Action::Growth:
        case Action::Awakening: {
            const bool growth = action_ == Action::Growth;
            const std::string_view button = growth ? "B_Growth" : "B_Awakening";
            if (kind == GuideScreen::Pet) {
                if (dynamic_cast<const IGuidePetDetail&>(screen).Have()) Indicate(screen, button, true, Hand::X78Y59);
                return true;
            }
            // Growth accepts the EquipGrowthSP popup only for a pet item. With another item type
            // the result is false, and Place then closes the step, as that kind is not among the
            // hidden ones.
            const bool ours = growth ? kind == GuideScreen::EquipGrowthSP && itemType() == Data::EquipmentType::Pet
                                     : kind == GuideScreen::EquipAwakening;
            if (ours) Indicate(screen, button, true, Hand::X78Y59);
            return ours;
        }
    }
    return false;
}

}  // namespace UIs
