/*
 * Shows one ability slot from its user row and plays its reroll animation. What it paints is
 * looked up through Row, which combines the slot index with the preset last read from the
 * controller, so a preset change runs SetInfoAndSlotLock to refresh both parts. Change starts an
 * animation, and animation events call PlayParticle and SetInfoIf to time the effect and the text.
 * The class reads the option and grade but does not roll them; the lock is the one thing it
 * writes.
 */
#include "ui/hero/character/UI_Ability_Item.h"

#include <utility>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/StringMaker.h"
#include "data/DbAbilityOption.h"
#include "data/DbAbilityRune.h"
#include "data/DbGrade.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/AbilityController.h"
#include "userdata/DbUserAbility.h"

namespace UIs {

using Controller::AbilityController;
using Data::DbUserAbility;

namespace {

const engine::Sprite* LoadSprite(const std::string& name) {
    return Managers::Manager::Resource()->Load<engine::Sprite>(name);
}

}  // namespace

engine::ScreenDecl UI_Ability_Item::Declaration() {
    return UIBases::DeclareScreen<UI_Ability_Item>(Managers::Base::UIManager::kSubItemFolder);
}

void UI_Ability_Item::RegisterEvents() {
    // Animation events reach these methods by string, and each passes one int that the method
    // tests against 1.
    engine::AnimationEvents::Register("PlayParticle", &UI_Ability_Item::PlayParticle);
    engine::AnimationEvents::Register("SetInfoIf", &UI_Ability_Item::SetInfoIf);
}

bool UI_Ability_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    animator_ = engine::Handle<engine::Animator>(gameObject().GetComponent<engine::Animator>());
    // Index 0 is the locked icon and index 1 the unlocked one, the order SetLock picks from.
    lockSprites_ = {LoadSprite(kLockSprite), LoadSprite(kUnlockSprite)};
    if (auto* lock = Get<engine::ui::Image>(Images::B_Lock)) {
        Utils::Extension::BindEvent(&lock->gameObject(), Functions::TrueCondition, [this](auto&) { LockSlot(); });
    }
    Utils::EventsManager::Config watch;
    watch.handler = [this] { SetInfoAndSlotLock(); };
    watch.updatedController = {&AbilityController::I().preset};
    abilityChangeEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(watch));
    return true;
}

void UI_Ability_Item::OnEnable() {
    UI_Base::OnEnable();
    if (abilityChangeEventsManager_) abilityChangeEventsManager_->Reconnect(true);
}

void UI_Ability_Item::OnDisable() {
    if (abilityChangeEventsManager_) abilityChangeEventsManager_->Dispose();
    UI_Base::OnDisable();
}

void UI_Ability_Item::Set(std::int32_t idx) {
    Init();
    idx_ = idx;
    SetInfoAndSlotLock();
}

DbUserAbility* UI_Ability_Item::Row() const {
    // Rows lie preset after preset: with five slots each, slot 3 of preset 2 is row 3 + 2 * 5 =
    // 13.
    return DbUserAbility::Get(idx_ + preset_ * DbUserAbility::kSlotsPerPreset);
}

void UI_Ability_Item::SetInfoAndSlotLock() {
    // The preset has to be stored first, because SetInfo and SetLock both find their row through
    // it.
    preset_ = AbilityController::I().preset.Value();
    SetInfo();
    SetLock();
}

void UI_Ability_Item::SetInfo() {
    const DbUserAbility* row = Row();
    // An empty slot keeps what it showed.
    if (!row || row->Option.Value() == Data::StatType::None) return;
    const Data::StatType option = row->Option.Value();
    const Data::DbAbilityOption* optionRow = Data::DbAbilityOption::Get(option);
    const auto grade = static_cast<std::size_t>(row->OptionGrade);
    // The grade indexes the option's values, so it is checked against their count; the unsigned
    // cast makes a negative grade fail the same check.
    if (auto* text = Get<engine::ui::Text>(Texts::T_Option); text && optionRow && grade < optionRow->Value.size()) {
        text->text = StringMaker::GetFinalString(option, optionRow->Value[grade]);
    }
    if (auto* text = Get<engine::ui::Text>(Texts::T_Grade)) {
        const Data::DbGrade* gradeRow = Data::DbGrade::Get(row->OptionGrade);
        text->text = gradeRow ? Utils::LocalString::Get(gradeRow->NameId) : std::string();
        text->color = Define::GetGradeTextColor(row->OptionGrade);
    }
    const Data::DbAbilityRune* rune = Data::DbAbilityRune::Get(row->Rune);
    if (auto* image = Get<engine::ui::Image>(Images::IMG_Rune); image && rune)
        image->sprite = LoadSprite(rune->Resource);
}

void UI_Ability_Item::SetLock() {
    const DbUserAbility* row = Row();
    // A slot without a row is drawn as unlocked.
    const bool locked = row && row->IsLocked.Value();
    if (auto* icon = Get<engine::ui::Image>(Images::IMG_LockIcon)) {
        icon->sprite = lockSprites_[locked ? 0 : 1];
        icon->color = locked ? Define::Color58CFE0 : Define::ColorE4E4F1;
    }
    if (auto* button = Get<engine::ui::Image>(Images::B_Lock)) {
        button->color = locked ? Define::Color2492A4 : Define::ColorB4B4B4;
    }
}

void UI_Ability_Item::LockSlot() {
    if (DbUserAbility* row = Row()) row->SetLock(!row->IsLocked.Value());
    // The watch covers only the preset, so a lock toggle has to repaint itself.
    SetLock();
}

bool UI_Ability_Item::IsHigh() const {
    const DbUserAbility* row = Row();
    // Heroic itself does not count as high, and neither does a missing row.
    return row && row->OptionGrade > Data::GradeType::Heroic;
}

void UI_Ability_Item::Change(bool isAuto) {
    const DbUserAbility* row = Row();
    if (!row || row->IsLocked.Value()) return;
    // The new roll must already be in the row, as this shows it at once.
    SetInfo();
    // In the automatic reroll a slot at Heroic or below just changes its text; only a high result
    // is animated.
    if (isAuto && !IsHigh()) return;
    if (animator_) animator_->Play(isAuto ? kAutoChangeAnim : kChangeAnim, 0);
}

void UI_Ability_Item::PlayParticle(int onlyForHigh) {
    // Only the value 1 limits the effect to high grades; with 0 it plays for any grade.
    if (onlyForHigh == 1 && !IsHigh()) return;
    auto* particle = Get<engine::ParticleSystem>(Particles::LevelUpEffect);
    if (!particle) return;
    if (auto* at = Get<engine::GameObject>(Positions::EffectPosition)) {
        particle->gameObject().transform().SetPosition(at->transform().position());
    }
    particle->Restart(true);
}

void UI_Ability_Item::SetInfoIf(int setIfHigh) {
    // An event passing 1 refreshes a high slot and one passing 0 refreshes the others, so a Heroic
    // slot ignores 1 and answers 0.
    if ((setIfHigh == 1) == IsHigh()) SetInfo();
}

}  // namespace UIs
