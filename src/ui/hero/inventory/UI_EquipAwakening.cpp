/*
 * Shows the awakening levels of one item and carries out the next awakening. Set is the way in: it
 * binds the popup, stores the item, fills the level rows and starts a watch on the item's copy
 * count. The redraw methods read the stored item, so they depend on Set having run. Awakening pays
 * the stones, raises the item, redraws the popup and passes the result to the toast. The previous
 * and next buttons go back through Set, so the same popup is refilled for the neighbour.
 */
#include "ui/hero/inventory/UI_EquipAwakening.h"

#include <string>
#include <utility>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/StringMaker.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbPetAwakening.h"
#include "data/IDbEquipment.h"
#include "data/IDbEquipmentAwakening.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "ui/hero/UpgradeFeedback.h"
#include "ui/hero/inventory/EquipmentView.h"
#include "ui/hud/notices/UI_AwakeningToast.h"
#include "ui/hud/widgets/UI_Star.h"
#include "userdata/IDbUserEquipment.h"

namespace UIs {

using engine::GameObject;

namespace {

// Turns a level counted from 1 into the enum entry of its row: level 1 gives `first` itself, level
// 3 the entry two places on. The numbered entries must therefore stay consecutive and in order in
// Texts, GameObjects and Images. The level is not range-checked here; the callers' loops keep it
// between 1 and kLevels.
template <class E>
E Row(E first, int level) {
    return static_cast<E>(static_cast<int>(first) + level - 1);
}

}  // namespace

// The star holder and the dimmed background are found by path in Init rather than through
// Bindings, so they are declared here.
engine::ScreenDecl UI_EquipAwakening::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_EquipAwakening>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<GameObject>(kStar), engine::Child<engine::ui::Image>(kDimmed)};
    return decl;
}

bool UI_EquipAwakening::Init() {
    // Set calls Init for every item it shows; a false from the base skips the binding below.
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    auto always = [] { return true; };
    if (GameObject* prev = ObjectOf(GameObjects::B_Prev)) {
        // equipment_ is read at the time of the click, so the button starts from the item then
        // shown. MoveTo ignores a null neighbour.
        Utils::Extension::BindEvent(prev, always, [this](auto&) { MoveTo(equipment_->PrevHave()); });
    }
    if (GameObject* next = ObjectOf(GameObjects::B_Next)) {
        Utils::Extension::BindEvent(next, always, [this](auto&) { MoveTo(equipment_->NextHave(false)); });
    }
    if (engine::ui::Image* awaken = ImageOf(Images::B_Awakening)) {
        // The click uses the same condition that greys the button, so its look and its behaviour
        // agree.
        Utils::Extension::BindEvent(
            &awaken->gameObject(), [this] { return AwakeningCondition(); }, [this](auto&) { Awakening(); },
            Utils::UIEffectType::Bounce, false);
    }
    if (GameObject* dimmed = gameObject().FindChild(kDimmed)) {
        Utils::Extension::BindEvent(
            dimmed, always, [this](auto&) { ClosePopupUI(); }, Utils::UIEffectType::None, false);
    }
    // Stays null when the child is missing, and AwakeningInfoSet then leaves the stars out.
    if (GameObject* star = gameObject().FindChild(kStar)) starUI_ = star->GetOrAddComponent<UI_Star>();
    return true;
}

void UI_EquipAwakening::OnEnable() {
    UI_Popup::OnEnable();
    // There is no manager before the first Set.
    if (equipmentEventsManager_) equipmentEventsManager_->Reconnect(true);
}

void UI_EquipAwakening::OnDisable() {
    if (equipmentEventsManager_) equipmentEventsManager_->Dispose();
    UI_Popup::OnDisable();
}

void UI_EquipAwakening::MoveTo(Data::IDbUserEquipment* equipment) {
    if (!equipment) return;
    Set(equipmentType_, *equipment);
    // Flipped for a move inside the popup, not for a Set called directly by the opener.
    check_.Flip();
}

// Keeps the item's address, so the item must outlive its display here. Its meta row and awakening
// row are dereferenced without a test and must exist.
void UI_EquipAwakening::Set(Data::EquipmentType type, Data::IDbUserEquipment& equipment) {
    // Comes first because the texts, images and objects used below are bound in Init.
    Init();
    equipmentType_ = type;
    equipment_ = &equipment;
    const Data::IDbEquipment& meta = *equipment.GetMeta();
    EquipmentView::SetActive(ObjectOf(GameObjects::B_Prev), equipment.PrevHave() != nullptr);
    EquipmentView::SetActive(ObjectOf(GameObjects::B_Next), equipment.NextHave(false) != nullptr);
    EquipmentView::SetText(TextOf(Texts::T_Name), EquipmentView::Name(meta));
    EquipmentView::SetText(TextOf(Texts::T_Grade), EquipmentView::GradeName(meta.GetGrade()));
    EquipmentView::ShowIcon(ImageOf(Images::IMG_Equipment), meta);
    EquipmentView::ShowGradeFrame(ImageOf(Images::IMG_Grade), meta.GetGrade());
    EquipmentView::SetText(TextOf(Texts::T_Level), "Lv." + std::to_string(equipment.GetGrowth()));
    EquipmentView::SetText(TextOf(Texts::T_AwakeningEffect),
                           Utils::LocalString::Get(type == Data::EquipmentType::Pet ? kPetEffectsText : kEffectsText));
    const Data::IDbEquipmentAwakening& awakening = *meta.GetAwakening();
    const int highest = awakening.GetMaxAwakening();
    // With a highest level of 5, rows 1 to 5 are shown and filled and rows 6 and 7 are switched
    // off. Levels above kLevels have no row.
    for (int level = 1; level <= kLevels; ++level) {
        EquipmentView::SetActive(ObjectOf(Row(GameObjects::IMG_Awakening1, level)), level <= highest);
        if (level > highest) continue;
        // The arguments fill the format in this order: the level, its effect, then the growth cap
        // it opens.
        EquipmentView::SetText(TextOf(Row(Texts::T_Awakening1, level)),
                               Utils::FormatText(Utils::LocalString::Get(kLevelRowText), std::to_string(level),
                                                 LevelEffect(level, false), std::to_string(awakening.GetLevel(level))));
    }
    AwakeningInfoSet();
    WhenCurrencyChanged();
    WhenEquipmentCountChanged();
    // Replaces the manager of the item shown before, so the count watched is that of the current
    // item. Stones are not part of this watch; Set and Awakening redraw them.
    Utils::EventsManager::Config watch;
    watch.handler = [this] { WhenEquipmentCountChanged(); };
    watch.updatedField = {&equipment.GetCountModel()};
    equipmentEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(watch));
}

std::string UI_EquipAwakening::LevelEffect(int level, bool withColor) const {
    const Data::IDbEquipment& meta = *equipment_->GetMeta();
    const Data::IDbEquipmentAwakening& awakening = *meta.GetAwakening();
    const int value = awakening.GetStat(level);
    // A pet's awakening writes its own description, so withColor has no effect for it.
    if (const auto* pet = dynamic_cast<const Data::DbPetAwakening*>(&awakening)) return pet->GetDescription(value);
    const Data::StatType option = awakening.GetOption(level);
    // The item's name is passed for this one option; the others get an empty name.
    const std::string name =
        option == Data::StatType::SpecificSkillAttackBonus ? EquipmentView::Name(meta) : std::string();
    const auto text = static_cast<float>(value);
    return withColor ? StringMaker::GetAwakeningStringWithColor(option, text, name)
                     : StringMaker::GetAwakeningString(option, text, name);
}

// The null test matters because Init binds this as the click condition before Set stores an item.
bool UI_EquipAwakening::AwakeningCondition() const { return equipment_ && EquipmentView::CanPayAwakening(*equipment_); }

// Redraws what depends on the level reached; called by Set and again after each awakening.
void UI_EquipAwakening::AwakeningInfoSet() {
    const bool atMax = equipment_->IsMaxAwakening();
    const int reached = equipment_->GetAwakening();
    if (starUI_) starUI_->Set(reached);
    EquipmentView::Grey(ImageOf(Images::B_Awakening), !AwakeningCondition());
    EquipmentView::SetText(TextOf(Texts::T_AwakeningBtn), Utils::LocalString::Get(atMax ? kAtMaxText : kAwakenText));
    EquipmentView::SetActive(ObjectOf(GameObjects::AwakeningCost), !atMax);
    const int highest = equipment_->GetMeta()->GetAwakening()->GetMaxAwakening();
    for (int level = 1; level <= highest && level <= kLevels; ++level) {
        // With 2 levels reached, rows 1 and 2 turn white with the star icon, while row 3 and those
        // after it are grey with the lock.
        const bool done = level <= reached;
        const engine::Color color = done ? engine::Color::White() : Define::Color878787;
        if (engine::ui::Text* text = TextOf(Row(Texts::T_Awakening1, level))) text->color = color;
        if (engine::ui::Image* lock = ImageOf(Row(Images::IMG_AwakeningLockIcon1, level))) {
            lock->color = color;
            lock->sprite =
                Managers::Manager::Resource()->Load<engine::Sprite>(done ? Define::StarIcon : Define::LockIcon);
        }
        // Switches the row's image alone; the row object stays active, so the text of a level not
        // yet reached can still be read.
        if (engine::ui::Image* row = ImageOf(Row(Images::IMG_Awakening1, level))) row->SetEnabled(done);
    }
}

void UI_EquipAwakening::WhenCurrencyChanged() {
    // At the highest level there is no next cost, and AwakeningInfoSet has hidden the cost object.
    if (equipment_->IsMaxAwakening()) return;
    // Stones held come first, then the stones needed.
    EquipmentView::SetText(TextOf(Texts::T_AwakeningCost),
                           EquipmentView::Amount(EquipmentView::AwakeningStones()) + "/" +
                               EquipmentView::Amount(equipment_->GetAwakeningStoneCount()));
    EquipmentView::Grey(ImageOf(Images::B_Awakening), !AwakeningCondition());
}

void UI_EquipAwakening::WhenEquipmentCountChanged() {
    if (!equipment_) return;
    const std::string copies = EquipmentView::Amount(equipment_->GetCount());
    // At the highest level there is no next need to compare with, so the plain count is shown and
    // the button stays grey.
    if (equipment_->IsMaxAwakening()) {
        EquipmentView::SetText(TextOf(Texts::T_EquipmentCount), copies);
        EquipmentView::Grey(ImageOf(Images::B_Awakening), true);
        return;
    }
    const int need = equipment_->GetAwakeningEquipCount();
    const std::string needText = EquipmentView::Amount(need);
    // With 3 copies and a need of 5 the 3 is coloured; with 5 copies it is not, because the test
    // is strictly less.
    EquipmentView::SetText(TextOf(Texts::T_EquipmentCount), equipment_->GetCount() < need
                                                                ? kShortColor + copies + "</color>/" + needText
                                                                : copies + "/" + needText);
    EquipmentView::Grey(ImageOf(Images::B_Awakening), !AwakeningCondition());
}

void UI_EquipAwakening::Awakening() {
    // Tested before the payment, so no stones are spent on an item that cannot awaken. If TryUse
    // then fails, the item is left as it was.
    if (!equipment_ || !equipment_->CanAwakening()) return;
    if (!Controller::CurrencyController::I().TryUse(Data::CurrencyType::AwakeningStone,
                                                    platform::BigInteger(equipment_->GetAwakeningStoneCount())))
        return;
    equipment_->AwakeningIt();
    UpgradeFeedback::PlayEffect(ObjectOf(GameObjects::EffectPosition));
    // The copies text is not redrawn here; that is left to the count watch made in Set.
    AwakeningInfoSet();
    WhenCurrencyChanged();
    // Read after AwakeningIt, so this is the level now reached.
    const int level = equipment_->GetAwakening();
    const Data::IDbEquipment& meta = *equipment_->GetMeta();
    const Data::IDbEquipmentAwakening& awakening = *meta.GetAwakening();
    Managers::Base::UIManager* ui = Managers::Manager::UI();
    // The awakening is already done here, so a missing UI manager or toast costs just the
    // presentation.
    if (auto* toast = ui ? ui->ShowSingleUI<UI_AwakeningToast>() : nullptr) {
        // The two caps are those before and after: reaching level 3 passes GetLevel(2) and
        // GetLevel(3). The first awakening asks for GetLevel(0), so that call must accept 0.
        toast->SetInfo(Managers::Manager::Resource()->Load<engine::Sprite>(meta.GetResource()),
                       EquipmentView::Name(meta), level, awakening.GetLevel(level - 1), awakening.GetLevel(level),
                       meta.GetGrade(), LevelEffect(level, true));
    }
}

}  // namespace UIs
