/*
 * Sets up the active-skill bar and passes skill events on to its slot items. Init gives each slot
 * an item component, binds the first for taps and puts the others behind locks, then starts the
 * skill manager and follows the field's changes. Afterwards the layer only fans calls out to the
 * items, which do the cool-time work. Handles guard the callbacks and stored items against
 * destroyed objects.
 */
#include "ui/hud/main/UI_MainSkill.h"

#include "core/Extension.h"
#include "core/Functions.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "field/FieldManager.h"
#include "field/SkillManager.h"
#include "ui/hud/main/UI_MainSkillPreset_Item.h"
#include "ui/hud/main/UI_MainSkill_Item.h"
#include "ui/hud/widgets/UI_Locked.h"
#include "userdata/QuestRules.h"

namespace UIs {

engine::ScreenDecl UI_MainSkill::Declaration() {
    return UIBases::DeclareScreen<UI_MainSkill>(Managers::Base::UIManager::kSceneFolder);
}

bool UI_MainSkill::Init() {
    if (!UI_Scene::Init()) return false;
    BindAll(Bindings{});
    skillPreset_ = engine::Handle<engine::GameObject>(Get<engine::GameObject>(Objects::G_SkillPreset));
    for (int slot = 0; slot < kSlots; ++slot) {
        auto* item = Object(Objects::ActiveSkill1, slot)->GetOrAddComponent<UI_MainSkill_Item>();
        item->Set(slot, *this);
        items_[static_cast<std::size_t>(slot)] = engine::Handle<UI_MainSkill_Item>(item);
        // The first slot has no lock and takes taps at once. The lock table starts at the second
        // slot, hence the minus one: slot 1 uses entry 0, SkillSlot2, and slot 3 uses entry 2,
        // SkillSlot4.
        if (slot == 0) {
            BindSlot(*item);
        } else {
            LockSlot(*item, kSlotLocks[static_cast<std::size_t>(slot - 1)]);
        }
    }
    for (int idx = 0; idx < kPresets; ++idx) {
        Object(Objects::B_SkillPreset1, idx)->GetOrAddComponent<UI_MainSkillPreset_Item>()->Set(idx);
    }
    // Runs after the loops above, so the slot and preset items are already in place when the skill
    // manager starts.
    if (Managers::Game::SkillManager* skills = Managers::Manager::Skill()) skills->Init();
    // Every switch of the field starts a run, which flips this flag.
    if (Managers::Game::FieldManager* field = Managers::Manager::Field()) {
        const engine::Handle<UI_MainSkill> self(this);
        fieldChanged_ = field->StageChanged().ValueChanged.Subscribe([self] {
            if (self) self->ActivateSkillPreset();
        });
    }
    // The subscription reports later changes, so the row's first state is set by hand.
    ActivateSkillPreset();
    return true;
}

void UI_MainSkill::BindSlot(UI_MainSkill_Item& item) {
    const engine::Handle<UI_MainSkill_Item> slot(&item);
    Utils::Extension::BindEvent(&item.gameObject(), Functions::TrueCondition, [slot](auto&) {
        // The quest counts one use only when UseSkill returns true; a tap that fires nothing adds
        // no progress.
        if (slot && slot->UseSkill(false))
            Data::QuestRules().Call(&Data::IQuestRules::DoQuests, Data::QuestType::UseSkill, 1);
    });
}

void UI_MainSkill::LockSlot(UI_MainSkill_Item& item, Data::LockType lock) {
    const engine::Handle<UI_MainSkill> self(this);
    const engine::Handle<UI_MainSkill_Item> slot(&item);
    item.gameObject().GetOrAddComponent<UI_Locked>()->Set(
        lock, nullptr, Util::FindChild(&item.gameObject(), kLockName, false), nullptr, [self, slot] {
            // The slot gets its tap handler only here, through the same BindSlot as the first
            // slot.
            if (self && slot) self->BindSlot(*slot);
        });
}

void UI_MainSkill::StopSkillTimers() {
    for (const auto& item : items_) {
        if (item) item->StopSkillTimer();
    }
}

void UI_MainSkill::ASkillUseDone() {
    for (const auto& item : items_) {
        // Slots are asked in order and the first to return true ends the loop, so lower slots have
        // priority and the later ones are not called in this round.
        if (item && item->SetTotalCoolTime(true)) return;
    }
}

void UI_MainSkill::UseSkill() {
    for (const auto& item : items_) {
        if (item) item->SetTotalCoolTime(false);
    }
}

void UI_MainSkill::ActivateSkillPreset() {
    const Managers::Game::FieldManager* field = Managers::Manager::Field();
    if (skillPreset_ && field) skillPreset_->SetActive(field->CurField() == Data::FieldType::Stage);
}

// An index outside the bar gives null instead of reading past the array, so callers must test the
// result.
UI_MainSkill_Item* UI_MainSkill::Item(int slot) const {
    return slot >= 0 && slot < kSlots ? items_[static_cast<std::size_t>(slot)].Get() : nullptr;
}

// Relies on the numbered members standing next to each other in Objects: ActiveSkill1 with offset
// 2 is ActiveSkill3. Putting a member between them would shift the lookup.
engine::GameObject* UI_MainSkill::Object(Objects first, int offset) const {
    return Get<engine::GameObject>(static_cast<int>(first) + offset);
}

}  // namespace UIs
