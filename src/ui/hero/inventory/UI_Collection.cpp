/*
 * Fills a popup with the wisdom collections, split into a weapon list and an accessory list that
 * share one scroll list. Init binds the controls and starts a routine that builds one frame later:
 * it reads the table, sorts both lists, hands one to the scroll list, wires the tabs and badges,
 * and opens the weapon tab. After that, a tab click swaps the list shown, and a row that has
 * claimed its reward calls SortData to move itself. curOpened_ tells both paths which list is on
 * screen.
 */
#include "ui/hero/inventory/UI_Collection.h"

#include <algorithm>
#include <utility>

#include "core/DynamicScrollRect.h"
#include "core/Extension.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbWisdomCollection.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "rules/CollectionController.h"
#include "ui/hud/widgets/UI_Badge.h"
#include "userdata/DbUserCollection.h"

namespace UIs {
namespace {

// A collection without a user record counts as not claimed, so it sorts among the open ones.
bool IsClaimed(const CollectionItem& item) {
    const Data::DbUserCollection* user = Data::DbUserCollection::Get(item.collection->Id);
    return user && user->IsRewarded.Value();
}

// With ids 1, 2 and 3 where only 1 is claimed, the order becomes 2, 3, 1. The id settles ties,
// which keeps the order the same from one sort to the next.
void Sort(std::vector<CollectionItem>& list) {
    std::sort(list.begin(), list.end(), [](const CollectionItem& a, const CollectionItem& b) {
        const bool claimedA = IsClaimed(a);
        const bool claimedB = IsClaimed(b);
        if (claimedA != claimedB) return !claimedA;
        return a.collection->Id < b.collection->Id;
    });
}

}  // namespace

engine::ScreenDecl UI_Collection::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Collection>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<Features::DynamicScrollRect>(kScrollView),
                     engine::Child<engine::GameObject>(kDimmed), engine::Child<engine::ui::Image>(kWeaponBadge),
                     engine::Child<engine::ui::Image>(kAccessoryBadge)};
    return decl;
}

bool UI_Collection::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    // The list waits a frame, so the popup's layout is in place before its rows are made.
    engine::Engine::Current().scheduler().Start(BuildNextFrame(), {}, Life());
    return true;
}

engine::Routine UI_Collection::BuildNextFrame() {
    co_await engine::NextFrame();
    Build();
}

void UI_Collection::Build() {
    // Any type other than Weapon lands in the accessory list.
    Data::DbWisdomCollection::ForEach([this](const Data::DbWisdomCollection& row) {
        (row.EquipmentType == Data::EquipmentType::Weapon ? weaponCollectionData_ : accessoryCollectionData_)
            .push_back({&row});
    });
    // Sorted before the scroll list gets its data. No refresh is asked for, as the scroll list is
    // not set up yet.
    SortData(0, false);
    collections_.spacing = 0;
    engine::GameObject* scroll = gameObject().FindChild(kScrollView);
    collections_.Initiate(scroll ? scroll->GetComponent<Features::DynamicScrollRect>() : nullptr, weaponCollectionData_,
                          -1, kRowTemplate, true);
    for (Images tab : {Images::B_WeaponTab, Images::B_AccessoryTab}) {
        if (engine::ui::Image* button = Get<engine::ui::Image>(tab)) {
            // The tab is captured by value, because the loop variable is gone by the time of a
            // click.
            Utils::Extension::BindEvent(
                &button->gameObject(), [] { return true; }, [this, tab](auto&) { OnTabClicked(tab); });
        }
    }
    if (engine::GameObject* dimmed = gameObject().FindChild(kDimmed)) {
        Utils::Extension::BindEvent(
            dimmed, [] { return true; }, [this](auto&) { ClosePopupUI(); }, Utils::UIEffectType::None, false);
    }
    // curOpened_ is still empty here, so the same-tab check in OnTabClicked lets this call through
    // and the weapon tab gets its selected look.
    OnTabClicked(Images::B_WeaponTab);
    auto& flags = Controller::CollectionController::I().CanRewarded;
    for (auto [name, kind] : {std::pair{kWeaponBadge, Data::EquipmentType::Weapon},
                              std::pair{kAccessoryBadge, Data::EquipmentType::Accessory}}) {
        if (engine::GameObject* badge = gameObject().FindChild(name)) {
            // The badge's test holds a reference to the controller's own flag, so that flag has to
            // outlive the badge.
            Data::ControllerField<bool>& flag = flags.at(kind);
            badge->GetOrAddComponent<UI_ControllerBadge>()->Set({&flag}, [&flag] { return flag.Value(); });
        }
    }
    // Set last, so IsBuilt is true only once the lists, tabs and badges are in place.
    built_ = true;
}

std::vector<CollectionItem>& UI_Collection::ListOf(Images tab) {
    return tab == Images::B_WeaponTab ? weaponCollectionData_ : accessoryCollectionData_;
}

void UI_Collection::SortData(int select, bool needRefresh) {
    // Each test excludes the other list's number: 2 skips the weapons, 1 skips the accessories,
    // and 0 passes both.
    if (select != 2) Sort(weaponCollectionData_);
    if (select != 1) Sort(accessoryCollectionData_);
    if (!needRefresh) return;
    // The list holds its own copy: it takes the re-sorted one, staying where it is scrolled.
    if (curOpened_) collections_.ChangeList(ListOf(*curOpened_), -1, false);
    collections_.ForceUpdateList();
}

void UI_Collection::SetTab(Images tab, bool selected) {
    engine::ui::Image* button = Get<engine::ui::Image>(tab);
    if (!button) return;
    button->gameObject().transform().localPosition.y = selected ? kSelectedTabY : kTabY;
    button->sprite = Managers::Manager::Resource()->Load<engine::Sprite>(selected ? kSelectedTabSprite : kTabSprite);
}

void UI_Collection::OnTabClicked(Images tab) {
    // A click on the open tab changes nothing, so the list keeps its scroll position.
    if (curOpened_ == tab) return;
    if (curOpened_) SetTab(*curOpened_, false);
    curOpened_ = tab;
    SetTab(tab, true);
    // Index 0 is passed here where a re-sort passes -1, since the old tab's scroll position means
    // nothing for the new list.
    collections_.ChangeList(ListOf(tab), 0, false);
}

}  // namespace UIs
