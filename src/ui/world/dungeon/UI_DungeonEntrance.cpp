/*
 * Runs what the dungeon entrance popups share: the ticket line, the preview of the chosen skill
 * preset, and the Enter and sweep buttons. Init binds the controls and creates the ticket watcher;
 * SetFieldType then picks the dungeon, points the watcher at its tickets and fills the popup.
 * After that, ticket changes arrive through WhenTicketChanged and preset taps through
 * ChangeSkillPreset. The watcher is disposed while the popup is disabled and reconnected when it
 * is enabled. The taps on Enter and sweep end in EnterStage and ClearStage, which subclasses
 * supply.
 */
#include "ui/world/dungeon/UI_DungeonEntrance.h"

#include <string>
#include <utility>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "data/DbCurrency.h"
#include "data/DbDungeonMeta.h"
#include "data/DbPlay.h"
#include "data/DbSkill.h"
#include "data/FieldText.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "rules/DesignRow.h"
#include "rules/EquipController.h"
#include "rules/SettingController.h"
#include "ui/world/dungeon/UI_DungeonEntranceSkillPreset_Item.h"
#include "userdata/DbUserEquip.h"

namespace UIs {
namespace {

using Controller::CurrencyController;

const engine::Sprite* Sprite(std::string_view name) {
    auto* resources = Managers::Manager::Resource();
    return resources ? resources->Load<engine::Sprite>(name, true) : nullptr;
}

}  // namespace

engine::ScreenDecl UI_DungeonEntrance::WithEntranceChildren(engine::ScreenDecl decl) {
    decl.children.push_back(engine::Child<engine::GameObject>(kDimmed));
    for (int index = 1; index <= kPresetCount; ++index) {
        // Gives Panel/Presets/B_SkillPreset1 up to B_SkillPreset5. Init looks for the same buttons
        // by their name without the parent path, so both must use the same numbering.
        decl.children.push_back(
            engine::Child<engine::ui::Image>(kPresetParent + std::string(kPresetButton) + std::to_string(index)));
    }
    return decl;
}

std::string UI_DungeonEntrance::TicketLine(int tickets) {
    // The count held is not clamped to the maximum: 12 tickets with a maximum of 10 read 12/10.
    const auto& max = Controller::DesignRow<Data::DbPlay>(Data::PlayType::DungeonTicketMaxCharging);
    return std::to_string(tickets) + "/" + Data::FloatText(max.Value);
}

bool UI_DungeonEntrance::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(BaseBindings{});
    if (engine::GameObject* dimmed = gameObject().FindInChildren(kDimmed)) {
        Utils::Extension::BindEvent(
            dimmed, [] { return true; }, [this](auto&) { ClosePopupUI(); }, Utils::UIEffectType::None, false);
    }
    if (engine::ui::Image* enter = ImageOf(Images::B_Enter)) {
        // Condition is handed over as a function, not as a value, because no dungeon is set yet
        // and the ticket count changes while the popup is open.
        Utils::Extension::BindEvent(
            &enter->gameObject(), [this] { return Condition(); }, [this](auto& data) { EnterStage(data); },
            Utils::UIEffectType::None);
    }
    // The grounds have no sweep.
    if (engine::ui::Image* clear = ImageOf(Images::B_Clear)) {
        Utils::Extension::BindEvent(
            &clear->gameObject(), [this] { return Condition(); }, [this](auto&) { ClearStage(); });
    }
    for (int index = 0; index < kPresetCount; ++index) {
        // Button names count from 1 and presets from 0, so B_SkillPreset1 gets index 0.
        const std::string name = kPresetButton + std::to_string(index + 1);
        if (engine::GameObject* button = gameObject().FindInChildren(name)) {
            button->GetOrAddComponent<UI_DungeonEntranceSkillPreset_Item>()->Set(index, this);
        }
    }
    Utils::EventsManager::Config watch;
    // No field is given yet: which tickets to watch depends on the dungeon, which SetFieldType
    // supplies.
    watch.handler = [this] { WhenTicketChanged(); };
    ticketEventHandler_ = std::make_unique<Utils::EventsManager>(this, std::move(watch));
    return true;
}

void UI_DungeonEntrance::OnEnable() {
    UI_Popup::OnEnable();
    // The watcher exists only once Init has run, so an earlier enable has nothing to reconnect.
    if (ticketEventHandler_) ticketEventHandler_->Reconnect(true);
}

void UI_DungeonEntrance::OnDisable() {
    if (ticketEventHandler_) ticketEventHandler_->Dispose();
    UI_Popup::OnDisable();
}

void UI_DungeonEntrance::SetFieldType(Data::FieldType fieldType, bool) {
    Init();
    fieldType_ = fieldType;
    // From here on TicketCount and Condition have a dungeon to work with; the lines below depend
    // on this pointer being set.
    dungeonMeta_ = &Controller::DesignRow<Data::DbDungeonMeta>(fieldType);
    ticketEventHandler_->Set(
        [this] { WhenTicketChanged(); },
        std::vector<Utils::WatchedField>{&CurrencyController::I().GetTicketModel(dungeonMeta_->Use)});
    if (engine::ui::Text* title = TextOf(Texts::T_Title)) title->text = Utils::LocalString::Get(dungeonMeta_->NameId);
    SetSprite(Images::IMG_DungeonIcon, dungeonMeta_->Resource);
    const std::string ticket = Controller::DesignRow<Data::DbCurrency>(dungeonMeta_->Use).Resource;
    SetSprite(Images::IMG_Ticket1, ticket);
    SetSprite(Images::IMG_Ticket2, ticket);
    // The field must hold the saved preset before SetSkillPreset, which reads the index from it.
    preset_.SetValue(Controller::SettingController::I().GetSkillPresetFor(fieldType));
    SetSkillPreset();
    // Fills the ticket line and button looks at once, without waiting for a first change.
    WhenTicketChanged();
}

int UI_DungeonEntrance::TicketCount() const {
    return dungeonMeta_ ? CurrencyController::I().GetTicketModel(dungeonMeta_->Use).Value() : 0;
}

// Here it only drives the look of the sweep button. Condition, which gates the tap, does not ask
// it, so an override with a stricter rule has to be checked in that entrance's ClearStage as well.
bool UI_DungeonEntrance::CanClear() const { return TicketCount() > 0; }

bool UI_DungeonEntrance::Condition() const {
    // Before SetFieldType both buttons refuse. Afterwards a dungeon whose Use is None always
    // passes, and any other needs at least 1 ticket.
    return dungeonMeta_ && (dungeonMeta_->Use == Data::CurrencyType::None || TicketCount() > 0);
}

void UI_DungeonEntrance::WhenTicketChanged() {
    if (!dungeonMeta_) return;
    const int tickets = TicketCount();
    if (engine::ui::Text* line = TextOf(Texts::T_TicketCount)) line->text = TicketLine(tickets);
    // Only the look: the buttons stay bound to Condition.
    if (engine::ui::Image* clear = ImageOf(Images::B_Clear)) clear->material = Define::GetUIMaterial(!CanClear());
    if (engine::ui::Image* enter = ImageOf(Images::B_Enter)) enter->material = Define::GetUIMaterial(tickets == 0);
}

void UI_DungeonEntrance::SetSkillPreset() {
    const auto& presets = Controller::EquipController::Data().Skills;
    const auto preset = static_cast<std::size_t>(preset_.Value());
    // Also catches a negative index, which the cast turns into a huge one. The icons then stay as
    // they were.
    if (preset >= presets.size()) return;
    const auto& slots = presets[preset]->Value();
    constexpr Images kSlots[kSkillSlots] = {Images::IMG_Skill1, Images::IMG_Skill2, Images::IMG_Skill3,
                                            Images::IMG_Skill4};
    for (std::size_t slot = 0; slot < kSkillSlots; ++slot) {
        constexpr std::int32_t kEmpty = Data::DbUserEquip::kEmptySlot;
        // A preset with fewer than four slots counts the rest as empty: with 3 stored slots, slot
        // index 3 gets kEmpty.
        const std::int32_t id = slot < slots.size() ? slots[slot]->Value() : kEmpty;
        const Data::DbSkill* skill = id == kEmpty ? nullptr : Data::DbSkill::Get(id);
        // The empty picture blanks the slot.
        if (engine::ui::Image* icon = ImageOf(kSlots[slot])) icon->SetEnabled(skill != nullptr);
        // An id without a skill row is hidden just like an empty slot. A hidden icon keeps its
        // former sprite, which is not drawn while the image is disabled.
        if (skill) SetSprite(kSlots[slot], skill->Resource);
    }
}

void UI_DungeonEntrance::ChangeSkillPreset(int presetIdx) {
    if (presetIdx < 0 || presetIdx >= kPresetCount) return;
    // The preset buttons watch this field and redraw their marks from it. The next line stores the
    // choice for this dungeon only, and the skill icons come last because they are read through
    // the new index.
    preset_.SetValue(presetIdx);
    Controller::SettingController::I().ChangeSkillPresetFor(fieldType_, presetIdx);
    SetSkillPreset();
}

void UI_DungeonEntrance::SetSprite(Images image, std::string_view sprite) const {
    // An image that is not bound is skipped, so a template may leave some of them out.
    if (engine::ui::Image* target = ImageOf(image)) target->sprite = Sprite(sprite);
}

}  // namespace UIs
