/*
 * Builds and runs the tabbed inventory popup: Init binds the controls, fills every grid and slot
 * from the data tables, sets up tab locks and badges, then opens the weapon tab. From then on
 * OnTabClicked drives the screen, closing the old tab, recording the new one in curOpened_ and
 * opening it. curOpened_ also decides what the merge and recommendation buttons act on.
 * prevSelected_ keeps the last selection per tab, so a tab reopens on the item it was left on. The
 * equipment panel must exist before the grids, because each weapon and accessory cell is handed a
 * reference to it.
 */
#include "ui/hero/inventory/UI_Inventory.h"

#include <string>
#include <utility>

#include "core/Define.h"
#include "core/EnumNames.h"
#include "core/Extension.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/ServerClock.h"
#include "core/UIManager.h"
#include "data/DbAccessory.h"
#include "data/DbCostume.h"
#include "data/DbNecklace.h"
#include "data/DbRelic.h"
#include "data/DbWeapon.h"
#include "data/NotDefinedExceptions.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rules/BadgeController.h"
#include "rules/CollectionController.h"
#include "rules/EquipController.h"
#include "rules/NecklaceController.h"
#include "rules/WeaponController.h"
#include "rules/WisdomController.h"
#include "ui/hero/UpgradeFeedback.h"
#include "ui/hero/inventory/UI_CostumeSelected.h"
#include "ui/hero/inventory/UI_Costume_Item.h"
#include "ui/hero/inventory/UI_InventorySelected.h"
#include "ui/hero/inventory/UI_Inventory_Item.h"
#include "ui/hero/inventory/UI_NecklaceEquip_Item.h"
#include "ui/hero/inventory/UI_NecklaceInfo.h"
#include "ui/hero/inventory/UI_Necklace_Item.h"
#include "ui/hero/inventory/UI_Relic_Item.h"
#include "ui/hero/inventory/UI_Wisdom.h"
#include "ui/hud/main/UI_MainBottom.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/hud/widgets/UI_Badge.h"
#include "ui/hud/widgets/UI_DefaultPopup.h"
#include "ui/hud/widgets/UI_Locked.h"
#include "userdata/DbUserEquip.h"

namespace UIs {
namespace {

using Controller::BadgeController;
using Controller::EquipController;
using Controller::NecklaceController;
using Data::EquipmentType;
using Images = UI_Inventory::Images;

// SetTabs walks this list to make the buttons clickable. The size comes from kTabs, so raising
// kTabs without adding an entry leaves a zero element, which is B_WeaponTab again, and that button
// would be set up twice.
constexpr Images kTabButtons[UI_Inventory::kTabs] = {Images::B_WeaponTab, Images::B_AccessoryTab, Images::B_NecklaceTab,
                                                     Images::B_RelicTab,  Images::B_WisdomTab,    Images::B_CostumeTab};

// The feature each lockable tab waits for; the weapon and costume tabs are always open.
std::optional<Data::LockType> TabLock(Images tab) {
    // A tab that falls to the default is bound for clicks straight away in SetTabs, so a new
    // lockable tab needs its own case here.
    switch (tab) {
        case Images::B_AccessoryTab: return Data::LockType::Accessory;
        case Images::B_NecklaceTab: return Data::LockType::Necklace;
        case Images::B_RelicTab: return Data::LockType::Relic;
        case Images::B_WisdomTab: return Data::LockType::Wisdom;
        default: return std::nullopt;
    }
}

const engine::Sprite* UISprite(const char* name) { return Managers::Manager::Resource()->Load<engine::Sprite>(name); }

}  // namespace

// Declares the children that are looked up by path, with the type expected on each: an image for
// the dimmer and the badges, a plain object for the grids, panels and remaining buttons.
engine::ScreenDecl UI_Inventory::Declaration() {
    using engine::Child;
    using engine::GameObject;
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Inventory>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {Child<engine::ui::Image>(kDimmed),
                     Child<GameObject>(kWeaponParent),
                     Child<GameObject>(kAccessoryParent),
                     Child<GameObject>(kRelicParent),
                     Child<GameObject>(kNecklaceParent),
                     Child<GameObject>(kBodyCostumeParent),
                     Child<GameObject>(kWeaponCostumeParent),
                     Child<GameObject>(kEquipRecommendation),
                     Child<GameObject>(kEquipEffect),
                     Child<GameObject>(kOwnEffect),
                     Child<GameObject>(kSelected),
                     Child<GameObject>(kCostumeSelected),
                     Child<GameObject>(kNecklaceSlots),
                     Child<engine::ui::Image>(kWeaponBadge),
                     Child<engine::ui::Image>(kAccessoryBadge),
                     Child<engine::ui::Image>(kRelicBadge),
                     Child<engine::ui::Image>(kNecklaceBadge),
                     Child<engine::ui::Image>(kGrowthAllBadge),
                     Child<engine::ui::Image>(kWisdomBadge)};
    return decl;
}

// The number is the enum value of the grade, not its name: grade 0 gives "UI_NecklaceEquip_Item
// (0)". The text must match the child's name exactly, or MakeNecklaceSlots finds nothing for that
// grade.
std::string UI_Inventory::NecklaceSlotName(Data::GradeType grade) {
    return "UI_NecklaceEquip_Item (" + std::to_string(static_cast<int>(grade)) + ")";
}

EquipmentType UI_Inventory::TabToEquipment(Images tab) {
    switch (tab) {
        case Images::B_WeaponTab: return EquipmentType::Weapon;
        case Images::B_AccessoryTab: return EquipmentType::Accessory;
        default:
            // The message is the tab's bind name, found by using the enum value as an index, so a
            // log shows which tab was passed.
            throw Exceptions::NotDefinedValueException(
                std::string(engine::ui::BindNames<Images>()[static_cast<std::size_t>(tab)]));
    }
}

bool UI_Inventory::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    weaponParent_ = engine::Handle<engine::GameObject>(Child(kWeaponParent));
    accessoryParent_ = engine::Handle<engine::GameObject>(Child(kAccessoryParent));
    BindButtons();
    // Has to come before MakeGrids, which dereferences selected_ to give the cells their panel.
    selected_ = engine::Handle<UI_InventorySelected>(
        Utils::Extension::GetOrAddComponent<UI_InventorySelected>(*Child(kSelected)));
    // The cells bind their controls as they are made, so every view is still shown here.
    MakeGrids();
    MakeNecklaceSlots();
    MakeWisdomView();
    MakeCostumeCells();
    // OpenTab shows only the view of the tab being opened and CloseTab hides only the one being
    // left. With no tab open yet, nothing else would hide these three, and they would stay visible
    // behind the weapon grid.
    SetActive(GameObjects::V_Accessory, false);
    SetActive(GameObjects::V_Costume, false);
    SetActive(GameObjects::V_Relic, false);
    Utils::EventsManager::Config growth;
    growth.handler = [this] { SetGrowthAllNecklaceBlock(); };
    // The handler repaints the grow-all button when this controller field changes. OnDisable
    // disposes the subscription and OnEnable connects it again.
    growth.updatedController = {&NecklaceController::I().CanGrowthOrMerge};
    canGrowthHandler_ = std::make_unique<Utils::EventsManager>(this, std::move(growth));
    // Index 0 is the plain look and index 1 the selected one, for both sprite pairs. They must be
    // loaded before the OnTabClicked call below, which already paints the weapon tab with index 1.
    tabSprites_[0] = UISprite(kTabSprite);
    tabSprites_[1] = UISprite(kTabSelectedSprite);
    costumeTabSprites_[0] = UISprite(kCostumeTabSprite);
    costumeTabSprites_[1] = UISprite(kCostumeTabSelectedSprite);
    SetTabs();
    // curOpened_ is still empty here, so this call skips the closing half of OnTabClicked and only
    // opens the weapon tab.
    OnTabClicked(Images::B_WeaponTab);
    SetBadges();
    ShowBackground(GameObjects::IMG_InventoryBG);
    return true;
}

// Wires each button to a condition and an action. The conditions are lambdas that read the current
// state when called, so nothing has to be bound again after a tab change or a merge.
void UI_Inventory::BindButtons() {
    using Utils::Extension;
    using Utils::UIEffectType;
    const auto always = [] { return true; };
    if (engine::GameObject* dimmed = Child(kDimmed)) {
        Extension::BindEvent(
            dimmed, always, [this](auto&) { ClosePopupUI(); }, UIEffectType::None, false);
    }
    // ChangeCostumeTab is a plain flip, so each costume tab is conditioned on the other one being
    // shown. Without that, a click on the tab already shown would switch away from it.
    Extension::BindEvent(
        &Get<engine::ui::Image>(Images::IMG_BodyCostumeTab)->gameObject(), [this] { return !isBodyCostume_; },
        [this](auto&) { ChangeCostumeTab(); });
    Extension::BindEvent(
        &Get<engine::ui::Image>(Images::IMG_WeaponCostumeTab)->gameObject(), [this] { return isBodyCostume_; },
        [this](auto&) { ChangeCostumeTab(); });
    Extension::BindEvent(
        &Get<engine::ui::Image>(Images::B_MergeAll)->gameObject(), [this] { return ConditionMergeAll(); },
        [this](auto&) { MergeAll(); }, UIEffectType::Bounce, false);
    if (engine::GameObject* recommend = Child(kEquipRecommendation)) {
        Extension::BindEvent(recommend, always, [this](auto&) { EquipRecommendation(); });
    }
    auto showSummary = [](bool isEquipStat) {
        if (auto* summary = Managers::Manager::UI()->ShowPopupUI<UI_NecklaceInfo>()) summary->Set(isEquipStat);
    };
    // Both buttons open the same summary popup; the flag picks equip stats (true) or the other set
    // (false).
    Extension::BindEvent(Child(kEquipEffect), always, [showSummary](auto&) { showSummary(true); });
    Extension::BindEvent(Child(kOwnEffect), always, [showSummary](auto&) { showSummary(false); });
    Extension::BindEvent(
        &Get<engine::ui::Image>(Images::B_GrowthAll)->gameObject(),
        [] { return NecklaceController::I().CanGrowthOrMerge.Value(); },
        [](auto&) { NecklaceController::I().GrowthAll(); });
}

// Makes one cell per table row, in the order ForEach visits them. A cell that could not be made is
// skipped and the rest of the grid is still filled.
void UI_Inventory::MakeGrids() {
    Managers::Base::UIManager& ui = *Managers::Manager::UI();
    UI_InventorySelected& panel = *selected_;
    auto makeCells = [&](engine::GameObject* parent) {
        // The parent is captured by value because it is a parameter of the outer lambda and is
        // gone once that returns. The manager and the panel outlive the ForEach calls, so
        // references are enough for them.
        return [&ui, &panel, parent](const Data::IDbEquipment& row) {
            if (auto* cell = ui.MakeSubItem<UI_Inventory_Item>(parent)) cell->SetInfo(row, panel);
        };
    };
    Data::DbWeapon::ForEach(makeCells(weaponParent_.Get()));
    Data::DbAccessory::ForEach(makeCells(accessoryParent_.Get()));
    engine::GameObject* relics = Child(kRelicParent);
    Data::DbRelic::ForEach([&](const Data::DbRelic& row) {
        if (auto* item = ui.MakeSubItem<UI_Relic_Item>(relics)) item->SetInfo(row);
    });
    engine::GameObject* necklaces = Child(kNecklaceParent);
    Data::DbNecklace::ForEach([&](const Data::DbNecklace& row) {
        if (auto* item = ui.MakeSubItem<UI_Necklace_Item>(necklaces)) item->SetInfo(row);
    });
}

void UI_Inventory::MakeNecklaceSlots() {
    engine::GameObject* slots = Child(kNecklaceSlots);
    // Relies on the grades being numbered without gaps from 0 up to Mythic. A grade beyond Mythic
    // would need this bound raised, while a grade with no matching child is simply passed over.
    for (int grade = 0; grade <= static_cast<int>(Data::GradeType::Mythic); ++grade) {
        const auto gradeType = static_cast<Data::GradeType>(grade);
        if (engine::GameObject* slot = slots->FindChild(NecklaceSlotName(gradeType))) {
            Utils::Extension::GetOrAddComponent<UI_NecklaceEquip_Item>(*slot)->Set(gradeType);
        }
    }
}

void UI_Inventory::MakeWisdomView() {
    if (engine::GameObject* view = Child(kWisdomView)) view->GetOrAddComponent<UI_Wisdom>();
}

void UI_Inventory::MakeCostumeCells() {
    engine::GameObject* panelObject = Child(kCostumeSelected);
    if (!panelObject) return;
    UI_CostumeSelected& panel = *panelObject->GetOrAddComponent<UI_CostumeSelected>();
    // Read once, so that all costume cells are set up against the same moment even if the clock
    // moves on while they are being made.
    const platform::DateTime now = ServerClock::Now();
    // The whole costume table is walked twice, once per position, and each pass keeps only the
    // rows that belong in its own grid.
    for (auto [position, path] : {std::pair{Data::CostumePositionType::Body, kBodyCostumeParent},
                                  std::pair{Data::CostumePositionType::Weapon, kWeaponCostumeParent}}) {
        engine::GameObject* grid = Child(path);
        Data::DbCostume::ForEach([&](const Data::DbCostume& row) {
            if (row.Position != position) return;
            auto* cell = Managers::Manager::UI()->MakeSubItem<UI_Costume_Item>(grid);
            if (cell) cell->SetInfo(now, row, panel);
        });
    }
}

// A remembered costume wins over the worn one. With nothing remembered, a worn id of 7 opens
// costume 7, and a worn id of 0, meaning none, opens costume 1.
void UI_Inventory::OpenCostumePanel() {
    engine::GameObject* panelObject = Child(kCostumeSelected);
    auto* panel = panelObject ? panelObject->GetComponent<UI_CostumeSelected>() : nullptr;
    if (!panel) return;
    const auto remembered = prevSelected_.find(Images::B_CostumeTab);
    const std::int32_t worn = EquipController::Data().BodyCostume.Value();
    panel->Set(remembered != prevSelected_.end() ? remembered->second : (worn == 0 ? 1 : worn));
}

void UI_Inventory::SetTabs() {
    for (Images tab : kTabButtons) {
        engine::ui::Image* image = TabImage(tab);
        engine::GameObject* button = &image->gameObject();
        // Captures copies of the tab and the button, not references to the loop variables, because
        // for a lockable tab the lambda is handed on to UI_Locked and must stay valid after this
        // pass of the loop.
        auto bindClick = [this, tab, button] {
            Utils::Extension::BindEvent(
                button, [] { return true; }, [this, tab](auto&) { OnTabClicked(tab); });
        };
        const std::optional<Data::LockType> lock = TabLock(tab);
        if (!lock) {
            bindClick();
            continue;
        }
        engine::GameObject* lockIcon = button->FindChild(kLockIcon);
        // The click is not bound here for a lockable tab; UI_Locked receives the binding as a
        // callback, together with the lock type, the button image and the lock icon.
        Utils::Extension::GetOrAddComponent<UI_Locked>(*button)->Set(*lock, image, lockIcon, nullptr, bindClick);
    }
}

// Each badge gets the fields to watch and a condition that decides whether it is lit. Badges on
// lockable tabs also get the tab's lock type, which has to agree with TabLock. The lambdas hold
// references to the controllers themselves, not to locals of this method.
void UI_Inventory::SetBadges() {
    BadgeController& badges = BadgeController::I();
    Data::DbUserBadge& flags = BadgeController::Data();
    NecklaceController& necklaces = NecklaceController::I();
    auto badge = [this](const char* path) -> engine::GameObject& { return *Child(path); };
    using Utils::Extension;
    Extension::GetOrAddComponent<UI_Badge>(badge(kWeaponBadge))->Set({&flags.Weapons}, [&badges] {
        return badges.IsWeaponBadgeOn();
    });
    Extension::GetOrAddComponent<UI_Badge>(badge(kAccessoryBadge))
        ->Set(
            {&flags.Accessories}, [&badges] { return badges.IsAccessoryBadgeOn(); }, Data::LockType::Accessory);
    Extension::GetOrAddComponent<UI_Badge>(badge(kRelicBadge))
        ->Set(
            {&flags.Relics}, [&badges] { return badges.IsRelicBadgeOn(); }, Data::LockType::Relic);
    Extension::GetOrAddComponent<UI_Badge>(badge(kNecklaceBadge))
        ->Set(
            {&flags.Necklace}, [&necklaces] { return necklaces.CanUpgrade.Value(); }, Data::LockType::Necklace);
    Extension::GetOrAddComponent<UI_Badge>(badge(kGrowthAllBadge))->Set({&flags.NecklaceGrowth}, [&necklaces] {
        return necklaces.CanGrowthOrMerge.Value();
    });
    auto& collections = Controller::CollectionController::I().CanRewarded;
    auto& wisdom = Controller::WisdomController::I().CanRewarded;
    // The wisdom tab gathers three reward sources, so its badge watches all three fields and
    // lights when at least one is true. A source added to the condition must be added to the
    // watched list too, or its changes would go unnoticed.
    Extension::GetOrAddComponent<UI_ControllerBadge>(badge(kWisdomBadge))
        ->Set(
            {&collections.at(EquipmentType::Weapon), &collections.at(EquipmentType::Accessory), &wisdom},
            [&collections, &wisdom] {
                return collections.at(EquipmentType::Weapon).Value() ||
                       collections.at(EquipmentType::Accessory).Value() || wisdom.Value();
            },
            Data::LockType::Wisdom);
}

void UI_Inventory::SetActive(GameObjects member, bool active) const {
    if (engine::GameObject* go = Get<engine::GameObject>(member)) go->SetActive(active);
}

// Shows exactly one of the three backgrounds. The weapon, accessory, relic and costume views are
// children of IMG_InventoryBG, so hiding it hides them as well; the necklace and wisdom views live
// under backgrounds of their own.
void UI_Inventory::ShowBackground(GameObjects shown) {
    for (GameObjects background :
         {GameObjects::IMG_InventoryBG, GameObjects::IMG_NecklaceBG, GameObjects::IMG_WisdomBG}) {
        SetActive(background, background == shown);
    }
}

void UI_Inventory::OnEnable() {
    UI_Popup::OnEnable();
    // The object can be enabled before Init has run, when canGrowthHandler_ does not exist yet.
    if (!isInit_) return;
    canGrowthHandler_->Reconnect(true);
    // The owned items may have changed while the popup was hidden, so the merge button is worked
    // out again at each show.
    SetMergeBlock();
    if (selected_) selected_->WhenPopupClosed();
}

void UI_Inventory::OnDisable() {
    // Listeners of the tab change live only while the popup shows.
    check_ = std::make_unique<Data::UIField<bool>>(check_->Value());
    if (canGrowthHandler_) canGrowthHandler_->Dispose();
    UI_Popup::OnDisable();
}

void UI_Inventory::ClosePopupUI() {
    // Closing the popup does not go through CloseTab, so the selection of the open tab is stored
    // here, before the base class closes the popup.
    SetPrevSelected();
    UI_Popup::ClosePopupUI();
}

void UI_Inventory::WhenPopupClosed() {
    if (auto* bottom = Managers::Manager::UI()->GetSceneUI<UI_MainBottom>()) bottom->CloseInnerPopup();
}

// A click on the tab already open does nothing. CloseTab must run while curOpened_ still names the
// old tab, since SetPrevSelected uses it as the key, and OpenTab must run after the change, since
// the merge button's state depends on the new tab.
void UI_Inventory::OnTabClicked(Images tab) {
    if (curOpened_ == tab) return;
    if (curOpened_) {
        TabImage(*curOpened_)->sprite = tabSprites_[0];
        CloseTab(*curOpened_);
    }
    // The flip comes before curOpened_ changes, so a listener called from inside SetValue still
    // reads the tab being left.
    check_->SetValue(!check_->Value());
    curOpened_ = tab;
    TabImage(tab)->sprite = tabSprites_[1];
    OpenTab(tab);
}

// The weapon and accessory tabs share the Equipment object: moving between them hides it here and
// OpenTab shows it again.
void UI_Inventory::CloseTab(Images tab) {
    SetPrevSelected();
    switch (tab) {
        case Images::B_WeaponTab:
            SetActive(GameObjects::V_Weapon, false);
            SetActive(GameObjects::Equipment, false);
            BadgeController::I().CheckAllWeapon();
            break;
        case Images::B_AccessoryTab:
            SetActive(GameObjects::V_Accessory, false);
            SetActive(GameObjects::Equipment, false);
            BadgeController::I().CheckAllAccessory();
            break;
        case Images::B_NecklaceTab:
        // These two tabs only swap the background, so leaving one restores the inventory
        // background. If the other one is opened next, OpenTab replaces it at once.
        case Images::B_WisdomTab: ShowBackground(GameObjects::IMG_InventoryBG); break;
        case Images::B_RelicTab: SetActive(GameObjects::V_Relic, false); break;
        case Images::B_CostumeTab: SetActive(GameObjects::V_Costume, false); break;
        default: break;
    }
}

void UI_Inventory::OpenTab(Images tab) {
    switch (tab) {
        case Images::B_WeaponTab:
            // The panel is filled before its parent is activated, so it does not appear with the
            // previous tab's item.
            ShowInPanel(tab);
            SetActive(GameObjects::V_Weapon, true);
            SetActive(GameObjects::Equipment, true);
            break;
        case Images::B_AccessoryTab:
            ShowInPanel(tab);
            SetActive(GameObjects::V_Accessory, true);
            SetActive(GameObjects::Equipment, true);
            break;
        case Images::B_NecklaceTab:
            ShowBackground(GameObjects::IMG_NecklaceBG);
            SetGrowthAllNecklaceBlock();
            break;
        case Images::B_RelicTab: SetActive(GameObjects::V_Relic, true); break;
        case Images::B_WisdomTab: ShowBackground(GameObjects::IMG_WisdomBG); break;
        case Images::B_CostumeTab:
            SetActive(GameObjects::V_Costume, true);
            OpenCostumePanel();
            ShowCostumeViews();
            break;
        default: break;
    }
    // ConditionMergeAll depends on the open tab, so the button is repainted after every switch,
    // including to tabs where it is false.
    SetMergeBlock();
}

// With nothing remembered and item 12 equipped, the panel opens on 12; with nothing equipped the
// id is 0 and it opens on 1. If 30 was remembered, it opens on 30 whatever is equipped. Other tabs
// must not be passed, as TabToEquipment throws for them.
void UI_Inventory::ShowInPanel(Images tab) {
    const EquipmentType kind = TabToEquipment(tab);
    const auto remembered = prevSelected_.find(tab);
    const std::int32_t equipped = EquipController::I().GetEquipped(kind);
    selected_->Set(kind, remembered != prevSelected_.end() ? remembered->second : (equipped == 0 ? 1 : equipped));
}

void UI_Inventory::SetPrevSelected() {
    // A value of -1 means the panel shows no item. Storing it would make the next ShowInPanel ask
    // for item -1 instead of falling back to the equipped one.
    if (!curOpened_ || !selected_ || selected_->NowSelected().Value() == -1) return;
    if (*curOpened_ != Images::B_CostumeTab) {
        prevSelected_[*curOpened_] = selected_->NowSelected().Value();
        return;
    }
    // Costumes have a panel of their own, so the id comes from there and not from selected_.
    engine::GameObject* panelObject = Child(kCostumeSelected);
    if (auto* costumes = panelObject ? panelObject->GetComponent<UI_CostumeSelected>() : nullptr) {
        prevSelected_[*curOpened_] = costumes->NowSelected().Value();
    }
}

void UI_Inventory::ShowCostumeViews() const {
    SetActive(GameObjects::V_BodyCostume, isBodyCostume_);
    SetActive(GameObjects::V_WeaponCostume, !isBodyCostume_);
}

UIBases::UI_Base* UI_Inventory::ShownDetail() const {
    return selected_ && selected_->NowSelected().Value() != -1 ? selected_.Get() : nullptr;
}

// Resets only the vertical offset of the grid object inside its viewport; the horizontal position
// is kept.
void UI_Inventory::MoveToTop(bool isWeapon) {
    engine::GameObject* parent = (isWeapon ? weaponParent_ : accessoryParent_).Get();
    if (!parent) return;
    parent->transform().localPosition.y = 0;
}

// The first flip turns isBodyCostume_ from true to false: the body tab takes sprite 0 and white,
// the weapon tab sprite 1 and the highlight colour. The two expressions in each pair are mirrored,
// so exactly one tab looks selected.
void UI_Inventory::ChangeCostumeTab() {
    isBodyCostume_ = !isBodyCostume_;
    ShowCostumeViews();
    Get<engine::ui::Image>(Images::IMG_BodyCostumeTab)->sprite = costumeTabSprites_[isBodyCostume_ ? 1 : 0];
    Get<engine::ui::Image>(Images::IMG_WeaponCostumeTab)->sprite = costumeTabSprites_[isBodyCostume_ ? 0 : 1];
    Get<engine::ui::Image>(Images::IMG_Body)->color = isBodyCostume_ ? Define::ColorF7D25E : engine::Color::White();
    Get<engine::ui::Image>(Images::IMG_Weapon)->color = isBodyCostume_ ? engine::Color::White() : Define::ColorF7D25E;
}

// False on the other tabs and before a tab has been opened, since an empty optional equals neither
// value. The button's click condition, its look and the confirmed merge all use this one test,
// which keeps them in step.
bool UI_Inventory::ConditionMergeAll() const {
    if (curOpened_ == Images::B_WeaponTab) return Controller::WeaponController::I().AnyThingToMerge();
    if (curOpened_ == Images::B_AccessoryTab) return Controller::AccessoryController::I().AnyThingToMerge();
    return false;
}

void UI_Inventory::SetMergeBlock() {
    engine::ui::Image* mergeAll = Get<engine::ui::Image>(Images::B_MergeAll);
    if (!mergeAll) {
        engine::Log::Info("===> SetMergeBlock");
        return;
    }
    // The material gets the negated condition, true meaning blocked. This changes only the look;
    // the click itself is held back by the condition bound in BindButtons.
    mergeAll->material = Define::GetUIMaterial(!ConditionMergeAll());
}

void UI_Inventory::MergeAll() {
    auto* confirm = Managers::Manager::UI()->ShowPopupUI<UI_DefaultPopup>();
    if (!confirm) return;
    // The callback holds a handle, not a bare this, because the inventory may be destroyed while
    // the question is open; Get then gives null and nothing is merged.
    confirm->Set(kMergeAllText, [alive = engine::Handle<UI_Inventory>(this)] {
        UI_Inventory* self = alive.Get();
        // The tab may have changed, or the items merged, while the question was open.
        if (!self || !self->ConditionMergeAll()) return;
        UpgradeFeedback::PlaySound();
        if (self->curOpened_ == Images::B_WeaponTab) {
            Controller::WeaponController::I().MergeAll();
        } else {
            // The condition above has just passed, which it does only on the weapon and accessory
            // tabs, so this branch means accessory.
            Controller::AccessoryController::I().MergeAll();
        }
        ShowToast(kMergedText);
        self->SetMergeBlock();
        if (self->selected_) self->selected_->WhenPopupClosed();
    });
}

void UI_Inventory::EquipRecommendation() {
    // Needs an open weapon or accessory tab, because TabToEquipment throws for the others. The
    // button sits under Equipment, which is shown only on those two.
    const EquipmentType kind = TabToEquipment(*curOpened_);
    EquipController& equip = EquipController::I();
    // Must be read before the recommendation is applied, as the comparison needs the item equipped
    // until now. With 5 equipped, a result of 5 shows only the toast, while a result of 8 moves
    // the panel to item 8.
    const std::int32_t before = equip.GetEquipped(kind);
    const std::int32_t best = equip.EquipRecommendation(kind);
    if (best == before) {
        ShowToast(kNothingBetterText);
        return;
    }
    selected_->Set(kind, best);
}

// Runs both when CanGrowthOrMerge changes and when the necklace tab opens, and reads the same
// field as the button's click condition, so the look and the click agree.
void UI_Inventory::SetGrowthAllNecklaceBlock() {
    if (engine::ui::Image* growthAll = Get<engine::ui::Image>(Images::B_GrowthAll)) {
        growthAll->material = Define::GetUIMaterial(!NecklaceController::I().CanGrowthOrMerge.Value());
    }
}

}  // namespace UIs
