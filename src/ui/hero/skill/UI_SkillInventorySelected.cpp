/*
 * Shows one skill at a time and runs its buttons. Set looks up the table row and the user row of
 * an id, keeps them in meta_ and equipment_ and paints the whole panel; the handlers then repaint
 * only their own part from those two pointers. One event manager follows the shown skill's user
 * row, another the preset slots and the preset index; both are disposed on disable and reconnected
 * on enable. The arrow buttons go back through Set with a neighbour's id.
 */
#include "ui/hero/skill/UI_SkillInventorySelected.h"

#include <string>
#include <utility>

#include "core/Define.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/SaveTrigger.h"
#include "core/ScreenDeclaration.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbSkill.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/localization/Localization.h"
#include "field/FieldManager.h"
#include "rules/BadgeController.h"
#include "rules/EquipController.h"
#include "ui/hero/inventory/EquipmentView.h"
#include "ui/hero/inventory/UI_EquipAwakening.h"
#include "ui/hero/inventory/UI_EquipGrowthSP.h"
#include "ui/hero/skill/UI_EquipSkill.h"
#include "ui/hud/guide/GuideManager.h"
#include "ui/hud/main/OnClick.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/hud/widgets/UI_Star.h"
#include "userdata/DbUserSkill.h"

namespace UIs {

namespace {

using Controller::EquipController;

// A missing field manager counts as being off the ladder.
bool OnStageLadder() {
    const Managers::Game::FieldManager* field = Managers::Manager::Field();
    return field && field->CurField() == Data::FieldType::Stage;
}

}  // namespace

engine::ScreenDecl UI_SkillInventorySelected::Declaration() {
    engine::ScreenDecl decl =
        UIBases::DeclareScreen<UI_SkillInventorySelected>(Managers::Base::UIManager::kSubItemFolder);
    // The star root is in none of the bind enums: Init finds it by this name, so it is declared
    // here as a child of its own.
    decl.children = {engine::Child<engine::GameObject>(kStarName)};
    return decl;
}

bool UI_SkillInventorySelected::Init() {
    // Set calls Init at every skill change, so the setup below relies on this early return; a
    // second pass would bind the clicks again.
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    using Action = void (UI_SkillInventorySelected::*)();
    // The three action buttons are bound twice: as Objects for clicks and hiding, as Images for
    // colour and grey.
    const std::pair<Objects, Action> buttons[] = {{Objects::B_LeftMove, &UI_SkillInventorySelected::PrevEquipment},
                                                  {Objects::B_RightMove, &UI_SkillInventorySelected::NextEquipment},
                                                  {Objects::B_Equip, &UI_SkillInventorySelected::TryEquip},
                                                  {Objects::B_Growth, &UI_SkillInventorySelected::TryGrowth},
                                                  {Objects::B_Awakening, &UI_SkillInventorySelected::TryAwakening}};
    for (const auto& [button, action] : buttons) {
        // The member pointer is copied into the lambda, because the table it comes from ends with
        // Init.
        OnClick(
            Get<engine::GameObject>(button), [this, action] { (this->*action)(); }, Utils::UIEffectType::Bounce);
    }

    Utils::EventsManager::Config equip;
    equip.handler = [this] { WhenEquipChanged(); };
    // The equip button depends on the slots and on the preset being viewed, so both are sources:
    // moving preset_ from 0 to 1 can turn "remove" into "equip" although no slot changed.
    equip.updatedField = SkillPresetSlots();
    equip.updatedUI = {&preset_};
    equipEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(equip));
    // Without a star object starUI_ stays empty and WhenEquipmentChanged leaves the stars out.
    if (engine::GameObject* stars = Util::FindChild(&gameObject(), kStarName, true)) {
        starUI_ = engine::Handle<UI_Star>(stars->GetOrAddComponent<UI_Star>());
    }
    if (engine::Localization::HasCurrent()) {
        languageWatch_ =
            engine::Localization::Current().SubscribeLocaleChanged([this](const std::string&) { OnLanguageChanged(); });
    }
    return true;
}

void UI_SkillInventorySelected::OnEnable() {
    UI_Base::OnEnable();
    // The skill watch is first made in Set, so an enable before that finds it null.
    if (equipmentEventsManager_) equipmentEventsManager_->Reconnect(true);
    if (equipEventsManager_) equipEventsManager_->Reconnect(true);
}

void UI_SkillInventorySelected::OnDisable() {
    if (equipmentEventsManager_) equipmentEventsManager_->Dispose();
    if (equipEventsManager_) equipEventsManager_->Dispose();
    check_.DropListeners();
    UI_Base::OnDisable();
}

void UI_SkillInventorySelected::SetEquipSkillUI(UI_EquipSkill& equipUI) {
    equipUI_ = engine::Handle<UI_EquipSkill>(&equipUI);
}

void UI_SkillInventorySelected::Set(Data::EquipmentType, int id) {
    // Init goes first so that the Get calls below find their bindings even when Set is the first
    // call on the panel.
    Init();
    const Data::DbSkill* meta = Data::DbSkill::Get(id);
    Data::DbUserSkill* equipment = Data::DbUserSkill::Get(id);
    // Both rows are checked before a member changes. An unknown id therefore leaves the old skill
    // shown, and meta_ and equipment_ stay a matching pair.
    if (!meta || !equipment) {
        engine::Log::Error("UI_SkillInventorySelected: no skill ", id);
        return;
    }
    nowSelected_.SetValue(id);
    meta_ = meta;
    equipment_ = equipment;
    EquipmentView::ShowIcon(Get<engine::ui::Image>(Images::IMG_Equipment), *meta);
    EquipmentView::ShowGradeFrame(Get<engine::ui::Image>(Images::IMG_Grade), meta->Grade);
    // Besides serving locale changes, this is the first fill of the grade, name and cool time; it
    // reads meta_, so it must follow the assignment above.
    OnLanguageChanged();
    // An id of -1 marks an end of the chain: with PrevId -1 and NextId 4 only the right arrow
    // shows.
    Show(Objects::B_LeftMove, meta->PrevId != -1);
    Show(Objects::B_RightMove, meta->NextId != -1);
    WatchSkill();
    // The paints are called directly, since choosing another skill changes neither its row nor the
    // slots.
    WhenEquipmentChanged();
    WhenEquipChanged();
    WhenChangeButtons();
    Controller::BadgeController::I().CheckSkill(id);
    gameObject().SetActive(true);
    // The guide comes last, so it meets a panel that is filled and active.
    if (auto* guide = Managers::Manager::Guide()) guide->Check(*this);
}

// Needs equipment_ set. The first skill makes the manager; later ones hand it their own row
// through Set, so one manager serves the panel throughout.
void UI_SkillInventorySelected::WatchSkill() {
    std::vector<Utils::WatchedEntity> row{&equipment_->GetModel()};
    if (equipmentEventsManager_) {
        equipmentEventsManager_->Set([this] { WhenEquipmentChanged(); }, std::move(row));
        return;
    }
    Utils::EventsManager::Config watch;
    watch.handler = [this] { WhenEquipmentChanged(); };
    watch.updatedEntity = std::move(row);
    equipmentEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(watch));
}

void UI_SkillInventorySelected::OnLanguageChanged() {
    // The locale watch starts in Init, so a change can arrive before a skill was chosen.
    if (!meta_) return;
    SetText(Texts::T_Grade, EquipmentView::GradeName(meta_->Grade));
    SetText(Texts::T_Name, EquipmentView::Name(*meta_));
    SetText(Texts::T_CoolTime,
            Utils::FormatText(Utils::LocalString::Get(kCoolTimeText), std::to_string(meta_->CoolTime)));
}

// Runs from Set and from the row watch. Checking equipment_ is enough to use meta_ as well,
// because Set assigns them together.
void UI_SkillInventorySelected::WhenEquipmentChanged() {
    if (!equipment_) return;
    const std::int32_t growth = equipment_->Growth.Value();
    const std::int32_t awakening = equipment_->Awakening.Value();
    const bool owned = IsOwned();
    SetText(Texts::T_Level, EquipmentView::GrowthLevel(growth));
    SetText(Texts::T_AwakeningLevel, EquipmentView::AwakeningLevel(awakening));
    if (starUI_) starUI_->Set(awakening);
    // A skill that is not owned has a blank count, while an owned one without copies shows "0".
    SetText(Texts::T_Count, owned ? std::to_string(equipment_->Count.Value()) : std::string());
    SetText(Texts::T_EquipEffect, meta_->GetOwnDescription(growth, false));
    Show(Objects::IMG_DontHave, !owned);
    for (Objects button : {Objects::B_Equip, Objects::B_Growth, Objects::B_Awakening}) Show(button, owned);
}

void UI_SkillInventorySelected::WhenEquipChanged() {
    if (!equipment_) return;
    // One button both equips and removes. This flag picks its colour and text, and TryEquip asks
    // the same question at the click, so look and action agree for the preset in view.
    const bool equipped = EquipController::I().IsEquipped(*equipment_, preset_.Value());
    if (auto* button = Get<engine::ui::Image>(Images::B_Equip)) {
        button->color = equipped ? Define::ColorFF454A : Define::Color49FFE9;
    }
    SetText(Texts::T_Equip, Utils::LocalString::Get(equipped ? kRemoveText : kEquipText));
}

// Sets looks only from CanGrowth and CanAwakening; the click handlers do not ask these, but just
// whether the skill is owned.
void UI_SkillInventorySelected::WhenChangeButtons() {
    if (!equipment_) return;
    EquipmentView::Grey(Get<engine::ui::Image>(Images::B_Growth), !CanGrowth());
    EquipmentView::Grey(Get<engine::ui::Image>(Images::B_Awakening), !CanAwakening());
}

void UI_SkillInventorySelected::WhenPopupClosed() { WhenChangeButtons(); }

bool UI_SkillInventorySelected::IsOwned() const { return equipment_ && equipment_->Have.Value(); }

bool UI_SkillInventorySelected::CanGrowth() const {
    return IsOwned() && EquipmentView::CanPayGrowth(Data::EquipmentType::Skill, *equipment_);
}

bool UI_SkillInventorySelected::CanAwakening() const {
    return equipment_ && equipment_->CanAwakening() && EquipmentView::CanPayAwakening(*equipment_);
}

void UI_SkillInventorySelected::PrevEquipment() {
    if (meta_) MoveTo(meta_->PrevId);
}

void UI_SkillInventorySelected::NextEquipment() {
    if (meta_) MoveTo(meta_->NextId);
}

// Flips the check after Set, so a listener already finds the new skill in place. The -1 test
// matches the one that hides the arrows.
void UI_SkillInventorySelected::MoveTo(std::int32_t id) {
    if (id == -1) return;
    Set(Data::EquipmentType::Skill, id);
    check_.Flip();
}

void UI_SkillInventorySelected::TryEquip() {
    // Only an owned skill goes into a slot, whatever the template shows.
    if (!IsOwned()) return;
    // Asked after ownership, so a skill that is not owned gives no toast.
    if (!OnStageLadder()) {
        ShowToast(kStageOnlyToast);
        return;
    }
    EquipController& equip = EquipController::I();
    // Removing needs no further choice, so it happens here and a forced save follows. Equipping is
    // handed to the equip bar instead.
    if (equip.IsEquipped(*equipment_, preset_.Value())) {
        equip.RemoveSkillEquip(*equipment_, preset_.Value());
        SaveTrigger().Call(&ISaveTrigger::ForceSave, FORCESAVE::REMOVE_SKILL);
        return;
    }
    // The handle is empty before SetEquipSkillUI and after the bar is destroyed; the click then
    // does nothing.
    if (equipUI_) equipUI_->OpenEquipChange();
}

void UI_SkillInventorySelected::TryGrowth() {
    if (IsOwned()) OpenPopup<UI_EquipGrowthSP>();
}

void UI_SkillInventorySelected::TryAwakening() {
    if (IsOwned()) OpenPopup<UI_EquipAwakening>();
}

// The popup's close brings the panel's button looks up to date.
template <class Popup>
void UI_SkillInventorySelected::OpenPopup() {
    // The callers have checked IsOwned, which also proves equipment_ is not null for the
    // dereference below.
    Popup* popup = Managers::Manager::UI()->ShowPopupUI<Popup>();
    if (!popup) return;
    popup->Set(Data::EquipmentType::Skill, *equipment_);
    // The popup may outlive the panel, so its callback holds a handle and checks it instead of
    // capturing this.
    popup->closedPopup = [panel = engine::Handle<UI_SkillInventorySelected>(this)] {
        if (UI_SkillInventorySelected* shown = panel.Get()) shown->WhenPopupClosed();
    };
}

// A text the template lacks is skipped and the rest of the panel still fills; Show treats objects
// the same way.
void UI_SkillInventorySelected::SetText(Texts member, const std::string& text) const {
    if (auto* shown = Get<engine::ui::Text>(member)) shown->text = text;
}

void UI_SkillInventorySelected::Show(Objects member, bool active) const {
    if (engine::GameObject* go = Get<engine::GameObject>(member)) go->SetActive(active);
}

}  // namespace UIs
