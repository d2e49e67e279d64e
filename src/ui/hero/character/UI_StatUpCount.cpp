/*
 * Lets the player pick the step of the upgrade buttons and keeps the pick in a setting. The shared
 * base handles clicks and marks, while the two subclasses supply the setting to read and the
 * controller call that writes it. A click goes through ChangeCount to Write, and SetCheckMark then
 * reads the setting back.
 */
#include "ui/hero/character/UI_StatUpCount.h"

#include <string>

#include "core/Extension.h"
#include "core/Functions.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "rules/SettingController.h"
#include "ui/hero/character/UI_Character.h"
#include "userdata/DbUserSetting.h"

namespace UIs {
namespace {

struct Choice {
    UI_UpCount::Images button;
    UI_UpCount::GameObjects check;
    std::int32_t count;
};

// Init binds the buttons from this table and SetCheckMark draws them from it, so both stay in step
// when an entry changes.
constexpr Choice kChoices[] = {
    {UI_UpCount::Images::B_X1, UI_UpCount::GameObjects::IMG_X1Check, 1},
    {UI_UpCount::Images::B_X10, UI_UpCount::GameObjects::IMG_X10Check, 10},
    {UI_UpCount::Images::B_Max, UI_UpCount::GameObjects::IMG_MaxCheck, -1},
};

template <class Selector>
engine::ScreenDecl InCharacterPopup(const char* path) {
    // The selector keeps its own declaration except for the template and the path, which are
    // redirected to an object inside the character popup.
    engine::ScreenDecl decl = UIBases::DeclareScreen<Selector>(Managers::Base::UIManager::kPopupFolder);
    decl.templatePath = UIBases::DeclareScreen<UI_Character>(Managers::Base::UIManager::kPopupFolder).templatePath;
    decl.objectPath = path;
    return decl;
}

}  // namespace

bool UI_UpCount::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    for (const Choice& choice : kChoices) {
        // The count is copied into the handler, so each button keeps its own number after the loop
        // moves on.
        Utils::Extension::BindEvent(
            &Get<engine::ui::Image>(choice.button)->gameObject(), Functions::TrueCondition,
            [this, count = choice.count](engine::ui::PointerEventData&) { ChangeCount(count); },
            Utils::UIEffectType::Bounce, true);
    }
    SetCheckMark();
    return true;
}

void UI_UpCount::ChangeCount(std::int32_t count) {
    // The write has to come first, as the marks are drawn from the setting and not from count.
    Write(count);
    SetCheckMark();
}

void UI_UpCount::SetCheckMark() {
    const std::int32_t chosen = Setting().Value();
    for (const Choice& choice : kChoices) {
        // With 10 stored, only the X10 button is lit; a stored value that is not in the table
        // lights none.
        const bool on = choice.count == chosen;
        Get<engine::GameObject>(choice.check)->SetActive(on);
        // A button that is not chosen turns fully transparent, but its object stays active.
        Get<engine::ui::Image>(choice.button)->color = on ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 0};
    }
}

engine::ScreenDecl UI_StatUpCount::Declaration() {
    return InCharacterPopup<UI_StatUpCount>(UI_Character::kStatUpCount);
}

const Data::DbField<std::int32_t>& UI_StatUpCount::Setting() const {
    return Controller::SettingController::Data().StatUpCount;
}

void UI_StatUpCount::Write(std::int32_t count) { Controller::SettingController::I().ChangeStatUpCount(count); }

engine::ScreenDecl UI_LevelUpCount::Declaration() {
    return InCharacterPopup<UI_LevelUpCount>(UI_Character::kLevelUpCount);
}

const Data::DbField<std::int32_t>& UI_LevelUpCount::Setting() const {
    return Controller::SettingController::Data().LevelUpCount;
}

void UI_LevelUpCount::Write(std::int32_t count) { Controller::SettingController::I().ChangeLevelUpCount(count); }

}  // namespace UIs
