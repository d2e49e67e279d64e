/*
 * Runs the bar where skills are put into preset slots. Init finds the popup's panel, wires slots
 * and buttons, and sets up two watchers: one redraws the slot icons, the other recolours the boss
 * button. The panel's chosen preset decides which slots are drawn and edited, and curMode_ decides
 * whether a tapped slot receives the panel's skill or shows its own. OpenEquipChange and
 * CloseEquipChange switch that mode together with the sorting order, the animator and the edit
 * marks.
 */
#include "ui/hero/skill/UI_EquipSkill.h"

#include <cstddef>
#include <utility>

#include "core/Define.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/SaveTrigger.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "data/DbSkill.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "field/FieldManager.h"
#include "rules/EquipController.h"
#include "rules/SettingController.h"
#include "ui/hero/skill/UI_EquipSkillPreset_Item.h"
#include "ui/hero/skill/UI_SkillInventory.h"
#include "ui/hero/skill/UI_SkillInventorySelected.h"
#include "ui/hud/guide/GuideManager.h"
#include "ui/hud/main/OnClick.h"
#include "ui/hud/main/UI_MainSkill.h"
#include "ui/hud/notices/NoticeParts.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/hud/widgets/UI_Locked.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserSetting.h"

namespace UIs {

namespace {

using Controller::EquipController;

// Returns the live field, so a caller reads the current value at the time of the call. Both
// indexes count from 0: preset 1, slot 2 is the third slot of the second preset.
Data::DbField<std::int32_t>& SlotOf(int preset, int slot) {
    return *EquipController::Data()
                .Skills.at(static_cast<std::size_t>(preset))
                ->Value()
                .at(static_cast<std::size_t>(slot));
}

void ReportToGuide(UIBases::UI_Base& bar) {
    if (auto* guide = Managers::Manager::Guide()) guide->Check(bar);
}

}  // namespace

// Walks all presets, not just the shown one, so a watcher built from the list need not be rebuilt
// when another preset is chosen. Five presets of four slots give 20 fields.
std::vector<Utils::WatchedField> SkillPresetSlots() {
    std::vector<Utils::WatchedField> slots;
    for (const auto& preset : EquipController::Data().Skills) {
        for (const auto& slot : preset->Value()) slots.emplace_back(slot.get());
    }
    return slots;
}

engine::ScreenDecl UI_EquipSkill::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_EquipSkill>(Managers::Base::UIManager::kSubItemFolder);
    decl.children = {engine::Child<engine::Animator>("EquipSkills")};
    return decl;
}

void UI_EquipSkill::Awake() {
    UI_Base::Awake();
    canvas_ = engine::Handle<engine::ui::Canvas>(gameObject().GetComponent<engine::ui::Canvas>());
}

bool UI_EquipSkill::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    // The panel is looked up through the open popup. Without it the bar still works in part:
    // ShownPreset falls back to 0, the preset buttons are left unwired and slot taps do nothing.
    if (auto* popup = Managers::Manager::UI()->GetPopupUI<UI_SkillInventory>()) {
        selected_ = engine::Handle<UI_SkillInventorySelected>(popup->Selected());
    }
    if (engine::GameObject* skills = Get<engine::GameObject>(Objects::EquipSkills)) {
        animator_ = engine::Handle<engine::Animator>(skills->GetComponent<engine::Animator>());
    }
    OnClick(
        Get<engine::GameObject>(Objects::IMG_SkillCover), [this] { CloseEquipChange(); }, Utils::UIEffectType::None);
    BindSlots();
    if (selected_) {
        for (int preset = 0; preset < kPresets; ++preset) {
            engine::GameObject* button = Object(Objects::B_SkillPreset1, preset);
            if (button) button->GetOrAddComponent<UI_EquipSkillPreset_Item>()->Set(preset, *selected_);
        }
    }
    if (auto* boss = Get<engine::ui::Image>(Images::B_BossPreset)) {
        OnClick(
            &boss->gameObject(), [this] { ChangeBossPreset(); }, Utils::UIEffectType::Bounce);
    }

    Utils::EventsManager::Config equip;
    equip.handler = [this] { WhenEquipChanged(); };
    equip.updatedField = SkillPresetSlots();
    Utils::EventsManager::Config selection;
    selection.handler = [this] { WhenSelectionChanged(); };
    // The icons depend on both the slot contents and the chosen preset, so the equip watcher
    // follows both. The boss button's watcher follows the chosen preset alone.
    if (selected_) {
        equip.updatedUI = {&selected_->Preset()};
        selection.updatedUI = {&selected_->Preset()};
    }
    equipEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(equip));
    selectionEventManager_ = std::make_unique<Utils::EventsManager>(this, std::move(selection));
    // Creating the watchers draws nothing, so both handlers are called once for the first picture.
    // CloseEquipChange then puts the canvas, animator and marks into the state that Mode::Show
    // stands for.
    WhenEquipChanged();
    WhenSelectionChanged();
    CloseEquipChange();
    return true;
}

// Slot 1 is always open; slots 2 to 4 take their taps once their locks open.
void UI_EquipSkill::BindSlots() {
    for (int slot = 0; slot < kSlots; ++slot) {
        engine::GameObject* go = Object(Objects::ActiveSkill1, slot);
        if (!go) continue;
        // Kept as a callable so that an open slot can run it now while a locked one hands it to
        // UI_Locked. It captures slot by value, because the loop variable is gone by the time a
        // tap arrives.
        auto select = [this, go, slot] {
            OnClick(
                go, [this, slot] { SelectEquip(slot); }, Utils::UIEffectType::None);
        };
        if (slot == 0) {
            select();
            continue;
        }
        // The lock table has no entry for the first slot, hence the shift by one: slot 1 uses
        // kSlotLocks[0] and slot 3 uses kSlotLocks[2].
        go->GetOrAddComponent<UI_Locked>()->Set(UI_MainSkill::kSlotLocks[static_cast<std::size_t>(slot - 1)], nullptr,
                                                Util::FindChild(go, UI_MainSkill::kLockName, false), nullptr, select);
    }
}

void UI_EquipSkill::OnEnable() {
    UI_Base::OnEnable();
    if (equipEventsManager_) equipEventsManager_->Reconnect(true);
    if (selectionEventManager_) selectionEventManager_->Reconnect(true);
}

void UI_EquipSkill::OnDisable() {
    if (equipEventsManager_) equipEventsManager_->Dispose();
    if (selectionEventManager_) selectionEventManager_->Dispose();
    UI_Base::OnDisable();
}

void UI_EquipSkill::SetOrder(int order) {
    // Remembered even when there is no canvas, since opening and closing the edit mode compute the
    // sorting order from it.
    parentOrder_ = order;
    if (canvas_) canvas_->SetSortingOrder(order);
}

void UI_EquipSkill::OpenEquipChange() {
    // Above the popup's other content, the grid and the panel among them.
    if (canvas_) canvas_->SetSortingOrder(parentOrder_ + 2);
    ReportToGuide(*this);
    if (animator_) animator_->SetEnabled(true);
    curMode_ = Mode::Edit;
    ShowEditMarks(true);
}

void UI_EquipSkill::CloseEquipChange() {
    if (canvas_) canvas_->SetSortingOrder(parentOrder_);
    ReportToGuide(*this);
    if (animator_) animator_->SetEnabled(false);
    curMode_ = Mode::Show;
    ShowEditMarks(false);
}

void UI_EquipSkill::ShowEditMarks(bool shown) const {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (engine::GameObject* mark = Object(Objects::SkillSelection1, slot)) mark->SetActive(shown);
    }
    // The cover goes with the edit marks because a tap on it is what cancels the edit.
    if (engine::GameObject* cover = Get<engine::GameObject>(Objects::IMG_SkillCover)) cover->SetActive(shown);
}

void UI_EquipSkill::SelectEquip(int idx) {
    if (!selected_) return;
    if (curMode_ == Mode::Edit) {
        // Writes to the preset on show, which need not be the one in use in the field. The edit
        // ends after one slot, and the save is forced once the change is in place.
        EquipController::I().ChangeSkillEquip(idx, selected_->NowSelected().Value(), ShownPreset());
        CloseEquipChange();
        SaveTrigger().Call(&ISaveTrigger::ForceSave, FORCESAVE::CHANGE_EQUIP);
        return;
    }
    const std::int32_t skill = SlotOf(ShownPreset(), idx).Value();
    // A tap on an empty slot leaves the panel on the skill it already shows.
    if (skill != Data::DbUserEquip::kEmptySlot) selected_->Set(Data::EquipmentType::Skill, skill);
}

void UI_EquipSkill::ChangeBossPreset() {
    const int preset = ShownPreset();
    Data::DbField<std::int32_t>& boss = Controller::SettingController::Data().BossSkillPreset;
    // Leaving early when nothing changes also keeps the toast from appearing on repeated taps.
    if (boss.Value() == preset) return;
    boss.SetValue(preset);
    const Managers::Game::FieldManager* field = Managers::Manager::Field();
    // A boss fight going on switches at once.
    if (field && field->CurField() == Data::FieldType::Stage && field->StageMeta().type == Data::StageType::Boss) {
        EquipController::I().SetCurSkillPreset(preset);
    }
    // The boss setting is not among the fields this bar's watchers follow, so the button's colour
    // has to be refreshed by hand.
    WhenSelectionChanged();
    ShowToast(kBossPresetToast);
}

void UI_EquipSkill::WhenEquipChanged() {
    const int preset = ShownPreset();
    for (int slot = 0; slot < kSlots; ++slot) {
        // Relies on the four icon enumerators standing in a row: slot 2 gives IMG_Skill3.
        auto* icon = Get<engine::ui::Image>(static_cast<int>(Images::IMG_Skill1) + slot);
        if (!icon) continue;
        const Data::DbSkill* skill = Data::DbSkill::Get(SlotOf(preset, slot).Value());
        // A slot whose value has no skill row is passed on with a null sprite, so it does not keep
        // the icon of the preset shown before.
        NoticeParts::Show(*icon,
                          skill ? Managers::Manager::Resource()->Load<engine::Sprite>(skill->Resource) : nullptr);
    }
}

void UI_EquipSkill::WhenSelectionChanged() {
    auto* boss = Get<engine::ui::Image>(Images::B_BossPreset);
    if (!boss) return;
    const bool isBoss = Controller::SettingController::Data().BossSkillPreset.Value() == ShownPreset();
    boss->color = isBoss ? Define::ColorFF4F40 : Define::ColorA5AECF;
}

int UI_EquipSkill::ShownPreset() const { return selected_ ? selected_->Preset().Value() : 0; }

// Turns a run of enumerators into an indexed lookup: ActiveSkill1 with offset 2 is ActiveSkill3.
// Keep each numbered run together and in order, or the wrong object comes back.
engine::GameObject* UI_EquipSkill::Object(Objects first, int offset) const {
    return Get<engine::GameObject>(static_cast<int>(first) + offset);
}

}  // namespace UIs
